#pragma once
// Key codes as the forms' key-down handlers compare them (the virtual-key
// numbering: Delete 46, Back 8, Return 13, arrows 37 to 40, digits and
// letters as their upper-case character).

#include <QKeyEvent>

namespace ui {

inline constexpr int KeyBack = 8;
inline constexpr int KeyTab = 9;
inline constexpr int KeyReturn = 13;
inline constexpr int KeyEscape = 27;
inline constexpr int KeySpace = 32;
inline constexpr int KeyLeft = 37;
inline constexpr int KeyUp = 38;
inline constexpr int KeyRight = 39;
inline constexpr int KeyDown = 40;
inline constexpr int KeyDelete = 46;

// The key code of a key event; 0 for keys without one.
int keyCode(const QKeyEvent& event);
// Shift 1, Ctrl 2, Alt 4, combined.
int shiftState(const QKeyEvent& event);

} // namespace ui
