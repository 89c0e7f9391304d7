// docxpack <source.xml> <template.docx> [<source.xml> <template.docx> ...]
// Packs readable template sources into .docx, each pair in turn, in one
// process: the build packs a whole folder's templates with one run. Pictures
// are read from the source's folder; an SVG picture is drawn as a PNG at
// 300 dpi for the size the source gives it. A source that breaks the template
// conventions stops the run with the reason, naming the source; the pairs
// before it are written already.

#include "docx/docxpackage.h"
#include "docx/templatepacker.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

// The GUI application drawing SVG pictures needs (their text needs fonts,
// which need it). Made only when a template has an SVG picture: most have
// none, and making it costs more than packing them.
struct Gui {
    int argc = 0;
    char** argv = nullptr;
    std::unique_ptr<QGuiApplication> app;
    void ensure()
    {
        if (!app)
            app = std::make_unique<QGuiApplication>(argc, argv);
    }
};

QByteArray loadPicture(Gui& gui, const QString& folder, const QString& src, double widthMm, double heightMm,
                       QString* error)
{
    const QString path = folder + QLatin1Char('/') + src;
    if (src.contains(QLatin1String("..")) || QFileInfo(src).isAbsolute()) {
        *error = QStringLiteral("pictures lie beside the source");
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    const QByteArray bytes = file.readAll();
    if (!src.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        return bytes;
    gui.ensure();
    QSvgRenderer svg(bytes);
    if (!svg.isValid()) {
        *error = QStringLiteral("SVG does not parse");
        return {};
    }
    const double dotsPerMm = 300.0 / 25.4;
    QImage image(int(std::lround(widthMm * dotsPerMm)), int(std::lround(heightMm * dotsPerMm)), QImage::Format_ARGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(int(std::lround(dotsPerMm * 1000)));
    image.setDotsPerMeterY(int(std::lround(dotsPerMm * 1000)));
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_RGB32).save(&buffer, "PNG");
    return png;
}

// Packs one source into one template; false, with the reason on stderr,
// when the source breaks the conventions or the template cannot be written.
bool pack(Gui& gui, const char* sourceArg, const char* targetArg)
{
    const QString source = QString::fromLocal8Bit(sourceArg);
    const QString target = QString::fromLocal8Bit(targetArg);
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", sourceArg, qPrintable(in.errorString()));
        return false;
    }
    const QString folder = QFileInfo(source).absolutePath();
    QString error;
    const QByteArray docx = docx::packTemplate(
        in.readAll(),
        [&](const QString& src, double w, double h, QString* why) { return loadPicture(gui, folder, src, w, h, why); },
        &error);
    if (docx.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", sourceArg, qPrintable(error));
        return false;
    }
    docx::Package check;
    check.read(docx);
    const QStringList problems = check.verify();
    if (!problems.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", sourceArg, qPrintable(problems.join(QLatin1String("; "))));
        return false;
    }
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(docx) != docx.size() || !out.commit()) {
        std::fprintf(stderr, "%s: %s\n", targetArg, qPrintable(out.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || (argc - 1) % 2 != 0) {
        std::fprintf(stderr, "usage: docxpack <source.xml> <template.docx> [<source.xml> <template.docx> ...]\n");
        return 2;
    }
    Gui gui;
    gui.argc = argc;
    gui.argv = argv;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!pack(gui, argv[i], argv[i + 1]))
            return 1;
    }
    return 0;
}
