#pragma once
// Colours as the forms give them: 0xBBGGRR, or a system colour 0x80000000
// plus the colour's index (0x8000000F the button face, 0x80000005 the window
// background, 0x80000010 the button shadow), resolved against a palette.

#include <QColor>
#include <QPalette>

#include <cstdint>

class QWidget;

namespace ui {

inline constexpr uint32_t SystemColorFlag = 0x80000000u;
inline constexpr uint32_t ButtonFace = 0x8000000Fu;
inline constexpr uint32_t WindowBackground = 0x80000005u;
inline constexpr uint32_t ButtonShadow = 0x80000010u;
inline constexpr uint32_t WindowText = 0x80000008u;

// VB's RGB(): red in the low byte.
constexpr uint32_t rgb(int red, int green, int blue)
{
    return uint32_t(red & 0xFF) | uint32_t(green & 0xFF) << 8 | uint32_t(blue & 0xFF) << 16;
}

// The colour shown for value; a system colour takes the palette's colour of
// the same role.
QColor toQColor(uint32_t value, const QPalette& palette);
// The value of an opaque colour (0xBBGGRR).
uint32_t fromQColor(const QColor& color);

// A control's back and fore colour: the colours its text area and text are
// drawn in (a line edit's base, a label's or button's window).
void setBackColor(QWidget& control, uint32_t value);
void setForeColor(QWidget& control, uint32_t value);
QColor backColor(const QWidget& control);

} // namespace ui
