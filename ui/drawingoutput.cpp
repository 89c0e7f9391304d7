/*
 * Replays a recorded drawing into a painter, either on a printer page or into two clipboard
 * formats. The recording is only read, so the same one can be sent to both. The painter's life
 * sets the order of the steps: its output counts as finished only once the painter has ended.
 */
#include "ui/drawingoutput.h"

#include "platform/draw/painterreplay.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QSvgGenerator>

#include <algorithm>

namespace ui {

bool printDrawing(const draw::RecordingSurface& drawing, QPrinter& printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // Only the size of the printable area is used: 4800 by 6800 device pixels give a square of
    // 4800 at the painter's origin.
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const double side = std::min(page.width(), page.height());
    draw::replay(drawing, painter, QRectF(0, 0, side, side));
    return painter.end();
}

void copyDrawingToClipboard(const draw::RecordingSurface& drawing, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&image);
        draw::replay(drawing, painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }

    QBuffer svgBytes;
    svgBytes.open(QIODevice::WriteOnly);
    {
        // The painter is destroyed before the generator, and its end completes the SVG text, so
        // svgBytes is read only after this block.
        QSvgGenerator svg;
        svg.setOutputDevice(&svgBytes);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        QPainter painter(&svg);
        draw::replay(drawing, painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }

    auto* data = new QMimeData;
    data->setImageData(image);
    data->setData(QStringLiteral("image/svg+xml"), svgBytes.data());
    // The clipboard takes ownership of data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace ui
