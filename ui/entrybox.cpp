/*
 * Turns focus changes of a line edit into an edit cycle: beginEdit on entry, endEdit on leaving,
 * then validate if the contents changed, then lostFocus. Subclasses supply the three edit hooks,
 * and a receiver of validate can send the focus back.
 */
#include "ui/entrybox.h"

#include "ui/keycodes.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace ui {

EntryBox::EntryBox(QWidget* parent) : QLineEdit(parent) {}

void EntryBox::focusInEvent(QFocusEvent* event)
{
    if (keepingFocus_)
        resumeEdit();
    else
        beginEdit();
    keepingFocus_ = false;
    QLineEdit::focusInEvent(event);
}

void EntryBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Another window taking over (a message box, another program) is not
    // leaving the box.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    if (endEdit()) {
        bool cancel = false;
        emit validate(&cancel);
        if (cancel) {
            // Set before setFocus, because the focusInEvent that follows reads it to choose
            // resumeEdit over beginEdit.
            keepingFocus_ = true;
            setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    emit lostFocus();
}

void EntryBox::keyPressEvent(QKeyEvent* event)
{
    emit keyDown(keyCode(*event), shiftState(*event));
    // Arrows of the number pad carry KeypadModifier and count too; with Shift, Ctrl or Alt the key
    // goes to the line edit.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Up) {
            focusNextPrevChild(false);
            return;
        }
        if (event->key() == Qt::Key_Down) {
            focusNextPrevChild(true);
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace ui
