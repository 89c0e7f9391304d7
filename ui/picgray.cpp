/*
 * Dims a picture by painting a second one, partly transparent, across all of it.
 */
#include "ui/picgray.h"

#include <QPainter>

namespace ui {

QPixmap SetPicGray(const QPixmap& picture, const QPixmap& source, bool plain)
{
    QPixmap target = picture;
    if (plain || target.isNull())
        return target;
    QPainter p(&target);
    // Over black, the grey of GreySource gives about 117 (192 x 155/255).
    p.setOpacity(155.0 / 255.0);
    p.drawPixmap(QRect(QPoint(0, 0), target.deviceIndependentSize().toSize()), source, source.rect());
    return target;
}

const QPixmap& GreySource()
{
    static const QPixmap grey = [] {
        QPixmap p(47, 22);
        p.fill(QColor(192, 192, 192));
        return p;
    }();
    return grey;
}

} // namespace ui
