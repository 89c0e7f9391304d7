#include "ui/colors.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

namespace ui {
namespace {

// The palette role of each system colour index (the order of the desktop
// colour table the values come from).
QColor systemColor(uint32_t index, const QPalette& p)
{
    switch (index) {
    case 0x00: return p.color(QPalette::Mid);            // scroll bar
    case 0x01: return p.color(QPalette::Dark);           // desktop
    case 0x02: return p.color(QPalette::Highlight);      // active caption
    case 0x03: return p.color(QPalette::Mid);            // inactive caption
    case 0x04: return p.color(QPalette::Window);         // menu
    case 0x05: return p.color(QPalette::Base);           // window background
    case 0x06: return p.color(QPalette::Shadow);         // window frame
    case 0x07: return p.color(QPalette::WindowText);     // menu text
    case 0x08: return p.color(QPalette::Text);           // window text
    case 0x09: return p.color(QPalette::HighlightedText); // caption text
    case 0x0A: return p.color(QPalette::Window);         // active border
    case 0x0B: return p.color(QPalette::Window);         // inactive border
    case 0x0C: return p.color(QPalette::Mid);            // application workspace
    case 0x0D: return p.color(QPalette::Highlight);
    case 0x0E: return p.color(QPalette::HighlightedText);
    case 0x0F: return p.color(QPalette::Button);         // button face
    case 0x10: return p.color(QPalette::Dark);           // button shadow
    case 0x11: return p.color(QPalette::Disabled, QPalette::Text); // grey text
    case 0x12: return p.color(QPalette::ButtonText);
    case 0x13: return p.color(QPalette::WindowText);     // inactive caption text
    case 0x14: return p.color(QPalette::Light);          // 3D highlight
    case 0x15: return p.color(QPalette::Shadow);         // 3D dark shadow
    case 0x16: return p.color(QPalette::Midlight);       // 3D light
    case 0x17: return p.color(QPalette::ToolTipText);
    case 0x18: return p.color(QPalette::ToolTipBase);
    default: return p.color(QPalette::Window);
    }
}

bool drawsOnBase(const QWidget& control)
{
    return qobject_cast<const QLineEdit*>(&control) || qobject_cast<const QAbstractItemView*>(&control)
        || qobject_cast<const QComboBox*>(&control);
}

} // namespace

QColor toQColor(uint32_t value, const QPalette& palette)
{
    if (value & SystemColorFlag)
        return systemColor(value & 0xFFu, palette);
    return QColor(int(value & 0xFF), int(value >> 8 & 0xFF), int(value >> 16 & 0xFF));
}

uint32_t fromQColor(const QColor& color)
{
    return rgb(color.red(), color.green(), color.blue());
}

void setBackColor(QWidget& control, uint32_t value)
{
    QPalette p = control.palette();
    const QColor c = toQColor(value, p);
    if (drawsOnBase(control)) {
        p.setColor(QPalette::Base, c);
    } else {
        p.setColor(QPalette::Window, c);
        p.setColor(QPalette::Button, c);
        if (!qobject_cast<QAbstractButton*>(&control))
            control.setAutoFillBackground(true);
    }
    control.setPalette(p);
}

void setForeColor(QWidget& control, uint32_t value)
{
    QPalette p = control.palette();
    const QColor c = toQColor(value, p);
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    control.setPalette(p);
}

QColor backColor(const QWidget& control)
{
    return control.palette().color(drawsOnBase(control) ? QPalette::Base : QPalette::Window);
}

} // namespace ui
