#include "ui/messageboxresponder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QMessageBox>
#include <QPushButton>

namespace ui {
namespace {

QMessageBox::Icon iconOf(int vbIcon)
{
    switch (vbIcon) {
    case msg::vbCritical: return QMessageBox::Critical;
    case msg::vbQuestion: return QMessageBox::Question;
    case msg::vbExclamation: return QMessageBox::Warning;
    case msg::vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

struct ButtonSpec {
    QString caption;
    QMessageBox::ButtonRole role;
};

// Captions as the system's Japanese boxes show them.
ButtonSpec specOf(int answer)
{
    switch (answer) {
    case msg::vbCancel: return {QStringLiteral("キャンセル"), QMessageBox::RejectRole};
    case msg::vbAbort: return {QStringLiteral("中止(&A)"), QMessageBox::RejectRole};
    case msg::vbRetry: return {QStringLiteral("再試行(&R)"), QMessageBox::AcceptRole};
    case msg::vbIgnore: return {QStringLiteral("無視(&I)"), QMessageBox::AcceptRole};
    case msg::vbYes: return {QStringLiteral("はい(&Y)"), QMessageBox::YesRole};
    case msg::vbNo: return {QStringLiteral("いいえ(&N)"), QMessageBox::NoRole};
    default: return {QStringLiteral("OK"), QMessageBox::AcceptRole};
    }
}

} // namespace

int MessageBoxResponder::answer(const msg::Message& message)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return message.defaultAnswer();

    QMessageBox box(QApplication::activeWindow());
    box.setIcon(iconOf(message.icon()));
    box.setWindowTitle(message.title.isEmpty() ? QApplication::applicationName() : message.title);
    box.setTextFormat(Qt::PlainText);
    box.setText(message.displayText());

    QHash<QAbstractButton*, int> codes;
    QPushButton* escape = nullptr;
    const QList<int> answers = message.buttonList();
    for (int code : answers) {
        const ButtonSpec button = specOf(code);
        QPushButton* b = box.addButton(button.caption, button.role);
        b->setObjectName(QStringLiteral("vb%1").arg(code));
        codes.insert(b, code);
        // Escape and the window's close button answer Cancel where the box has
        // one, and OK where OK is the only button.
        if (code == msg::vbCancel || (answers.size() == 1 && code == msg::vbOK))
            escape = b;
    }
    const int def = message.defaultAnswer();
    for (auto it = codes.constBegin(); it != codes.constEnd(); ++it) {
        if (it.value() == def)
            box.setDefaultButton(qobject_cast<QPushButton*>(it.key()));
    }
    if (escape)
        box.setEscapeButton(escape);

    box.exec();
    return codes.value(box.clickedButton(), escape ? codes.value(escape) : def);
}

void installMessageBoxResponder()
{
    static MessageBoxResponder responder;
    msg::setResponder(&responder);
}

} // namespace ui
