/*
 * Translates Qt key events into the numbers that key-down handlers compare, with the modifier keys
 * as a separate bit mask.
 */
#include "ui/keycodes.h"

namespace ui {

int keyCode(const QKeyEvent& event)
{
    const int key = event.key();
    switch (key) {
    case Qt::Key_Backspace: return KeyBack;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as a key of its own; both give 9, and shiftState tells them apart.
    case Qt::Key_Backtab: return KeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return KeyReturn;
    case Qt::Key_Escape: return KeyEscape;
    case Qt::Key_Space: return KeySpace;
    case Qt::Key_Left: return KeyLeft;
    case Qt::Key_Up: return KeyUp;
    case Qt::Key_Right: return KeyRight;
    case Qt::Key_Down: return KeyDown;
    case Qt::Key_Delete: return KeyDelete;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Home: return 36;
    case Qt::Key_End: return 35;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    default: break;
    }
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return key; // the same numbers as the characters '0'..'9', 'A'..'Z'
    // Qt numbers the function keys in sequence, so F5 gives 112 + 4 = 116.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    return 0;
}

int shiftState(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers m = event.modifiers();
    // Each modifier has its own bit: Ctrl+Shift gives 3, all three give 7.
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

} // namespace ui
