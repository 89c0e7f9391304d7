#pragma once
// What the number box and the text box share: a line edit that tells when it
// is left after a change (and may keep the focus), tells every key before it
// acts on it, and moves the focus with the Up and Down arrow keys to the
// previous and next control, as the forms' entry fields do.

#include <QLineEdit>

namespace ui {

class EntryBox : public QLineEdit {
    Q_OBJECT
public:
    explicit EntryBox(QWidget* parent = nullptr);

signals:
    // The box is being left after its contents changed. Setting *cancel keeps
    // the focus in the box (and lostFocus does not follow).
    void validate(bool* cancel);
    // The focus left the box (after validate, unless it was cancelled).
    void lostFocus();
    // A key was pressed in the box: its key code (keycodes.h) and shift state.
    void keyDown(int keyCode, int shift);

protected:
    // The box takes the focus: show the contents for editing.
    virtual void beginEdit() {}
    // The box is left: accept (or refuse) what was typed and show it; true
    // when the contents changed since beginEdit.
    virtual bool endEdit() { return false; }
    // The box keeps the focus after a cancelled validate: editing goes on
    // from where it began.
    virtual void resumeEdit() {}

    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool keepingFocus_ = false;
};

} // namespace ui
