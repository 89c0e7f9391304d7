#include "testsupport/drivers.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace testsupport {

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

bool click(const QWidget* root, const QString& name)
{
    auto* button = find<QAbstractButton>(root, name);
    if (!button || !usable(button, name))
        return false;
    button->click();
    return true;
}

ModalAnswer::ModalAnswer(std::function<void(QWidget*)> answer)
    : before_(QApplication::activeModalWidget()), answer_(std::move(answer))
{
    poll_.setInterval(10);
    QObject::connect(&poll_, &QTimer::timeout, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == before_)
            return;
        poll_.stop();
        answered_ = true;
        answer_(modal);
    });
    poll_.start();
}

ModalAnswer::~ModalAnswer() = default;

} // namespace testsupport
