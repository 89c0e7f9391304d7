// manualpdf <page.html> <out.pdf>: lays out an HTML page on A4 and writes it
// as PDF (the manuals delivered in Manual/ are made this way at build time).

#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("usage: manualpdf <page.html> <out.pdf>\n", stderr);
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "manualpdf: %s: %s\n", argv[1], qPrintable(in.errorString()));
        return 1;
    }
    QTextDocument doc;
    doc.setHtml(QString::fromUtf8(in.readAll()));
    const QString outPath = QString::fromLocal8Bit(argv[2]);
    const QString tmp = outPath + QStringLiteral(".tmp");
    {
        QPdfWriter writer(tmp);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        writer.setTitle(doc.metaInformation(QTextDocument::DocumentTitle));
        doc.print(&writer);
    }
    QFile::remove(outPath);
    if (!QFile::rename(tmp, outPath)) {
        std::fprintf(stderr, "manualpdf: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
