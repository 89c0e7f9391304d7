/*
 * Renders a named SVG from the resources into a pixmap on a white ground and puts it on a label,
 * whose size at the moment of the call fixes the pixmap's size.
 */
#include "reaction/forms/ctrlpictures.h"

#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

namespace kovo {

QPixmap ctrlPicture(const QString& name, const QSize& size)
{
    QSvgRenderer svg(QStringLiteral(":/kovo/%1.svg").arg(name));
    if (!svg.isValid())
        return {};
    QPixmap pix(size);
    pix.fill(Qt::white);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p);
    return pix;
}

void showCtrlPicture(QLabel& label, const QString& name)
{
    label.setProperty("picture", name);
    label.setPixmap(ctrlPicture(name, label.size()));
}

} // namespace kovo
