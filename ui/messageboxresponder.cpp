#include "ui/messageboxresponder.h"

#include "ui/messagewrap.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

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

// Breaks the lines of the box's text where a Japanese reader expects them and
// makes the label wide enough for the widest, so that the box never wraps a
// line by itself (it would part any two characters). The limit stays below
// the width at which the box starts breaking lines anywhere.
void wrapBoxText(QMessageBox& box)
{
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return;
    label->ensurePolished();
    const QScreen* screen = box.screen();
    const int screenWidth = screen ? screen->availableGeometry().width() : 1024;
    const int boxLimit = screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);
    const int lineLimit = std::clamp(boxLimit - 160, 240, 640);
    const QFontMetrics fm = label->fontMetrics();
    const QString wrapped = wrapMessageText(box.text(), fm, lineLimit);
    box.setText(wrapped);
    label->setMinimumWidth(std::min(widestLine(wrapped, fm) + 2, lineLimit + 2));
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
    wrapBoxText(box);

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
