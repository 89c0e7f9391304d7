/*
 * Paints a push button entirely by hand from its stored colours, border and hover state. The
 * setters and the enter and leave handlers only store a value and ask for a repaint; paintEvent
 * combines it with the pressed, checked, enabled and focus states of the base class. The
 * explanation button is this same class with a fixed set of values.
 */
#include "ui/flatbutton.h"

#include "ui/colors.h"
#include "ui/fonts.h"

#include <algorithm>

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

void FlatButton::setPressedForeColor(uint32_t color)
{
    pressedFore_ = color;
    // A flag of its own is needed because 0 is itself a colour (black) and cannot stand for
    // "unset".
    pressedForeSet_ = true;
    update();
}

void FlatButton::setBorder(int width, uint32_t color)
{
    // A negative width becomes 0, which selects the thin hover frame in paintEvent.
    borderWidth_ = std::max(width, 0);
    borderColor_ = color;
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
    // Pressed or checked wins over hovered, so a held button stays dark under the mouse.
    if (isDown() || isChecked())
        field = field.darker(115);
    else if (hovered_ && isEnabled())
        field = field.lighter(110);
    painter.fillRect(rect(), field);
    if (borderWidth_ > 0) {
        const QColor border = isEnabled() ? toQColor(borderColor_, palette()) : palette().color(QPalette::Disabled, QPalette::ButtonText);
        // One-pixel rings, each one pixel further in. The extra -1 is there because drawRect's
        // outline reaches one pixel past the rectangle's width and height.
        for (int i = 0; i < borderWidth_; ++i) {
            painter.setPen(border);
            painter.drawRect(rect().adjusted(i, i, -1 - i, -1 - i));
        }
    } else if ((hovered_ || isDown()) && isEnabled()) {
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    QColor text = toQColor(isDown() ? pressedForeColor() : fore_, palette());
    // Comes after the pressed colour so that a disabled button is grey in every case.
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

// The colours as the forms give them (blue-green-red): blue text, dark blue
// pressed text and border, a pale blue field.
void setExplanationLook(FlatButton& button)
{
    button.setForeColor(16711680);
    button.setPressedForeColor(8388608);
    // In hexadecimal this is F9DFAA: blue 249, green 223, red 170.
    button.setBackColor(16375722);
    button.setBorder(2, 8388608);
    button.setFont(font(QStringLiteral("ＭＳ ゴシック"), 9));
    button.setFocusPolicy(Qt::NoFocus);
    button.setAutoDefault(false);
    // Measured from the font and caption of this moment, so both must be set before; a longer
    // caption set later does not widen the minimum. The margins are 8 pixels at each side and 4
    // above and below.
    const QFontMetrics fm(button.font());
    button.setMinimumSize(fm.horizontalAdvance(button.text()) + 16, fm.height() + 8);
}

FlatButton* explanationButton(QWidget* parent, const QString& name)
{
    auto* b = new FlatButton(QStringLiteral("解説"), parent);
    if (!name.isEmpty())
        b->setObjectName(name);
    setExplanationLook(*b);
    return b;
}

} // namespace ui
