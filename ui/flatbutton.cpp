#include "ui/flatbutton.h"

#include "ui/colors.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

namespace ui {

FlatButton::FlatButton(QWidget* parent) : FlatButton(QString(), parent) {}

FlatButton::FlatButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent), back_(ButtonFace), fore_(WindowText)
{
    setFlat(true);
    setAttribute(Qt::WA_Hover);
}

void FlatButton::setBackColor(uint32_t color)
{
    back_ = color;
    update();
}

void FlatButton::setForeColor(uint32_t color)
{
    fore_ = color;
    update();
}

void FlatButton::enterEvent(QEnterEvent* event)
{
    hovered_ = true;
    update();
    QPushButton::enterEvent(event);
}

void FlatButton::leaveEvent(QEvent* event)
{
    hovered_ = false;
    update();
    QPushButton::leaveEvent(event);
}

void FlatButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QColor field = toQColor(back_, palette());
    if (isDown() || isChecked())
        field = field.darker(115);
    else if (hovered_ && isEnabled())
        field = field.lighter(110);
    painter.fillRect(rect(), field);
    if ((hovered_ || isDown()) && isEnabled()) {
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    QColor text = toQColor(fore_, palette());
    if (!isEnabled())
        text = palette().color(QPalette::Disabled, QPalette::ButtonText);
    painter.setPen(text);
    painter.setFont(font());
    painter.drawText(rect().adjusted(2, 1, -2, -1), Qt::AlignCenter | Qt::TextShowMnemonic, this->text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

} // namespace ui
