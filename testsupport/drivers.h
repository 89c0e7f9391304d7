#pragma once
// Drivers for form tests: find a control by its object name (the control names
// the forms give with setObjectName), type into it, click it, and answer the
// modal dialog that a click or a call opens. A control that is missing, of a
// kind the driver cannot work, or disabled is a test failure, never a crash.
//
//     testsupport::ModalAnswer answer([](QWidget* box) { testsupport::click(box, "vb6"); });
//     testsupport::type(&form, "TxtTd", "412.5");
//     testsupport::click(&form, "CmdOK");
//     EXPECT_TRUE(answer.answered());

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace ui {
class SheetView;
}

namespace testsupport {

// The widget named name: root itself or a child of it of type T. Records a
// failure and returns nullptr when there is none.
QWidget* findControl(const QWidget* root, const QString& name, const QMetaObject& type);

template <class T = QWidget>
T* find(const QWidget* root, const QString& name)
{
    return static_cast<T*>(findControl(root, name, T::staticMetaObject));
}

// Types text into the named line edit, spin box, editable combo box or plain
// text edit as a person does: its old text selected, then one key per ASCII
// character, other text (Japanese) committed as an input method commits it.
// False (and a failure) when the control cannot be typed into.
bool type(const QWidget* root, const QString& name, const QString& text);

// Types into the named control as type() does, between the focus coming in
// and going out, as a person tabs into a box, types and tabs on. The focus
// events are sent to the control itself, so this works whether or not the
// window is active.
bool enter(const QWidget* root, const QString& name, const QString& text);

// Empties the named line box as a person does: into it, everything
// selected, Backspace, and on to the next control. True when it is empty
// afterwards.
bool clearBox(const QWidget* root, const QString& name);

// Clicks the named button (push button, check box, option button, tool
// button). False (and a failure) when it is missing or disabled.
bool click(const QWidget* root, const QString& name);

// Presses a key (with modifiers) in the named control.
bool pressKey(const QWidget* root, const QString& name, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Grids (ui::SheetView), addressed as the sheet counts cells (data from 1).
// Clicks the cell as a person does (check and button cells react); for a
// heading cell give row 0 (the first heading row). False (and a failure)
// when the grid is missing, disabled or the cell is not shown.
bool clickCell(const QWidget* root, const QString& grid, int col, int row);
// Makes the cell active, opens its editor, types text over its old text and
// ends the edit with Enter (the grid then accepts or refuses it).
bool typeCell(const QWidget* root, const QString& grid, int col, int row, const QString& text);
// Opens the editor of the grid's active cell (F2), types text over its old
// text and ends the edit with Enter. False when the cell does not edit.
bool typeIntoActiveCell(ui::SheetView* grid, const QString& text);

// Answers the next modal dialog that opens while this object lives: once a
// modal widget other than the one active at construction is up, calls answer
// with it. The answer closes the dialog (clicks a button, accepts or rejects).
class ModalAnswer {
public:
    explicit ModalAnswer(std::function<void(QWidget* dialog)> answer);
    ~ModalAnswer();
    ModalAnswer(const ModalAnswer&) = delete;
    ModalAnswer& operator=(const ModalAnswer&) = delete;

    bool answered() const { return answered_; }

private:
    QTimer poll_;
    QPointer<QWidget> before_;
    std::function<void(QWidget*)> answer_;
    bool answered_ = false;
};

} // namespace testsupport
