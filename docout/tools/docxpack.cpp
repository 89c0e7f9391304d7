// docxpack <source.xml> <template.docx>
// Packs a readable template source into a .docx. Pictures are read from
// the source's folder; an SVG picture is drawn as a PNG at 300 dpi for the
// size the source gives it. A source that breaks the template conventions
// stops the build with the reason.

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

namespace {

QByteArray loadPicture(const QString& folder, const QString& src, double widthMm, double heightMm, QString* error)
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

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: docxpack <source.xml> <template.docx>\n");
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString target = QString::fromLocal8Bit(argv[2]);
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(in.errorString()));
        return 1;
    }
    const QString folder = QFileInfo(source).absolutePath();
    QString error;
    const QByteArray docx = docx::packTemplate(
        in.readAll(),
        [&](const QString& src, double w, double h, QString* why) { return loadPicture(folder, src, w, h, why); },
        &error);
    if (docx.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(error));
        return 1;
    }
    docx::Package check;
    check.read(docx);
    const QStringList problems = check.verify();
    if (!problems.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(problems.join(QLatin1String("; "))));
        return 1;
    }
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(docx) != docx.size() || !out.commit()) {
        std::fprintf(stderr, "%s: %s\n", argv[2], qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
