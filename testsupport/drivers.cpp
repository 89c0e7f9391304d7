/*
 * Drives the widgets of a form under test by sending them synthetic key, mouse, input-method and
 * focus events. Every driver first resolves its control by object name through findControl, and
 * those that go on to check usability stop at a disabled control, so a wrong name becomes a
 * recorded test failure and a false return. Grid drivers add a check that a sheet is shown, then
 * click a cell and type into the editor it opens. ModalAnswer stands apart: it must exist before
 * the call that opens a dialog, because that call may not return until the dialog closes.
 */
#include "testsupport/drivers.h"

#include <QFocusEvent>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "ui/sheetview.h"

namespace testsupport {

// The root's own name is tried before its descendants. The type is checked only after the name
// search has settled on one widget, so a namesake of another type gives a failure, not a further
// search. The static_cast in find() relies on this inherits check.
QWidget* findControl(const QWidget* root, const QString& name, const QMetaObject& type)
{
    QWidget* found = nullptr;
    if (root && root->objectName() == name)
        found = const_cast<QWidget*>(root);
    else if (root)
        found = root->findChild<QWidget*>(name);
    if (found && found->metaObject()->inherits(&type))
        return found;
    ADD_FAILURE() << "no control " << name.toStdString() << " of type " << type.className() << " in "
                  << (root ? root->objectName().toStdString() : std::string("(none)"))
                  << (found ? std::string(" (it is a ") + found->metaObject()->className() + ")" : std::string());
    return nullptr;
}

namespace {

// The widget that takes the keys of a typed-into control, with its old text selected.
QWidget* keyTarget(QWidget* control)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->selectAll();
        return edit;
    }
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(control)) {
        spin->selectAll();
        return spin;
    }
    // The keys go to the combo box's inner line edit. A combo box that is not editable has none,
    // so it falls through to nullptr and type() reports it.
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->isEditable()) {
        combo->lineEdit()->selectAll();
        return combo->lineEdit();
    }
    if (auto* text = qobject_cast<QPlainTextEdit*>(control)) {
        text->selectAll();
        return text;
    }
    return nullptr;
}

// The control must not be null; callers test the result of find first.
bool usable(const QWidget* control, const QString& name)
{
    if (control->isEnabled())
        return true;
    ADD_FAILURE() << "control " << name.toStdString() << " is disabled";
    return false;
}

} // namespace

bool type(const QWidget* root, const QString& name, const QString& text)
{
    QWidget* control = find(root, name);
    if (!control || !usable(control, name))
        return false;
    QWidget* target = keyTarget(control);
    if (!target) {
        ADD_FAILURE() << "cannot type into " << name.toStdString() << " (a " << control->metaObject()->className()
                      << ")";
        return false;
    }
    // Keys for ASCII, as the keyboard gives them; other text (Japanese) as the
    // committed text of an input method, a run at a time.
    for (qsizetype i = 0; i < text.size();) {
        if (text.at(i).unicode() < 0x80) {
            QTest::keyClick(target, text.at(i).toLatin1());
            ++i;
            continue;
        }
        // Example: for "A管理1", A goes as a key, then i is 1 and end stops at 3, so 管理 is committed
        // in one event, and 1 follows as a key.
        qsizetype end = i;
        while (end < text.size() && text.at(end).unicode() >= 0x80)
            ++end;
        QInputMethodEvent commit;
        commit.setCommitString(text.mid(i, end - i));
        QApplication::sendEvent(target, &commit);
        i = end;
    }
    return true;
}

bool clearBox(const QWidget* root, const QString& name)
{
    auto* box = find<QLineEdit>(root, name);
    if (!box)
        return false;
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(box, &in);
    box->selectAll();
    // Both halves of the keystroke are sent straight to the box, between the hand-made focus
    // events, so the window need not be active.
    for (QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent key(t, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(box, &key);
    }
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &out);
    return box->text().isEmpty();
}

bool enter(const QWidget* root, const QString& name, const QString& text)
{
    QWidget* control = find(root, name);
    if (!control || !usable(control, name))
        return false;
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(control, &in);
    // The result is kept rather than returned at once, so that the focus-out is sent even when
    // typing fails and the two focus events stay paired.
    const bool typed = type(root, name, text);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(control, &out);
    return typed;
}

bool click(const QWidget* root, const QString& name)
{
    auto* button = find<QAbstractButton>(root, name);
    if (!button || !usable(button, name))
        return false;
    // Runs the button's slots before returning. If one of them runs a modal dialog, this line
    // blocks until the dialog closes.
    button->click();
    return true;
}

bool pressKey(const QWidget* root, const QString& name, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget* control = find(root, name);
    if (!control || !usable(control, name))
        return false;
    QTest::keyClick(control, key, modifiers);
    return true;
}

namespace {

ui::SheetView* usableGrid(const QWidget* root, const QString& name)
{
    auto* grid = find<ui::SheetView>(root, name);
    if (!grid || !usable(grid, name))
        return nullptr;
    if (!grid->sheet()) {
        ADD_FAILURE() << "grid " << name.toStdString() << " shows no sheet";
        return nullptr;
    }
    return grid;
}

} // namespace

bool clickCell(const QWidget* root, const QString& name, int col, int row)
{
    ui::SheetView* grid = usableGrid(root, name);
    if (!grid)
        return false;
    // Row 0 and below address the heading, which has its own viewport. The rectangle and the click
    // target must come from the same one, or the click lands elsewhere.
    const bool heading = row <= 0;
    const QRect r = heading ? grid->headingRect(col, row) : grid->cellRect(col, row);
    if (r.isEmpty()) {
        ADD_FAILURE() << "cell (" << col << ", " << row << ") of " << name.toStdString() << " is not shown";
        return false;
    }
    QWidget* target = heading ? grid->horizontalHeader()->viewport() : grid->viewport();
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, r.center());
    return true;
}

bool typeCell(const QWidget* root, const QString& name, int col, int row, const QString& text)
{
    ui::SheetView* grid = usableGrid(root, name);
    if (!grid)
        return false;
    if (!clickCell(root, name, col, row))
        return false;
    // The form may move or refuse the selection when clicked; without this check the text would go
    // into whichever cell is active.
    if (grid->sheet()->activeColumn() != col || grid->sheet()->activeRow() != row) {
        ADD_FAILURE() << "cell (" << col << ", " << row << ") of " << name.toStdString() << " did not become active";
        return false;
    }
    if (!typeIntoActiveCell(grid, text)) {
        ADD_FAILURE() << "cell (" << col << ", " << row << ") of " << name.toStdString() << " does not edit";
        return false;
    }
    return true;
}

bool typeIntoActiveCell(ui::SheetView* grid, const QString& text)
{
    QTest::keyClick(grid, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(grid->editor());
    if (!grid->isEditing() || !editor)
        return false;
    editor->selectAll();
    for (QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(editor, c.toLatin1());
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QApplication::sendEvent(editor, &commit);
        }
    }
    QTest::keyClick(editor, Qt::Key_Return);
    grid->commitEdit();
    // True means that the text was typed and the edit ended, not that the grid accepted the value.
    return true;
}

ModalAnswer::ModalAnswer(std::function<void(QWidget*)> answer)
    : before_(QApplication::activeModalWidget()), answer_(std::move(answer))
{
    poll_.setInterval(10);
    // The timer keeps firing inside the dialog's own event loop, which is how the answer runs
    // while the opening call is still blocked.
    QObject::connect(&poll_, &QTimer::timeout, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == before_)
            return;
        // Stopped before the answer runs, since the answer may spin an event loop and a further
        // tick would call it again. One object therefore answers one dialog.
        poll_.stop();
        answered_ = true;
        answer_(modal);
    });
    poll_.start();
}

ModalAnswer::~ModalAnswer() = default;

} // namespace testsupport
