#include "msg/messagebox.h"

#include <QMutex>
#include <QMutexLocker>

#include <cstdio>

namespace msg {
namespace {

QMutex g_lock;
Responder* g_responder = nullptr;
QString g_title;

} // namespace

QList<int> Message::buttonList() const
{
    switch (buttons()) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
    }
}

int Message::defaultAnswer() const
{
    const QList<int> list = buttonList();
    const int index = defaultButtonIndex();
    return index < list.size() ? list.at(index) : list.first();
}

QString Message::displayText() const
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

int MsgBox(const QString& text, int style, const QString& title)
{
    Message m{text, style, title.isEmpty() ? defaultTitle() : title};
    Responder* r;
    {
        QMutexLocker guard(&g_lock);
        r = g_responder;
    }
    if (r)
        return r->answer(m);
    std::fprintf(stderr, "[%s] %s\n", qUtf8Printable(m.title), qUtf8Printable(m.displayText()));
    return m.defaultAnswer();
}

void setDefaultTitle(const QString& title)
{
    QMutexLocker guard(&g_lock);
    g_title = title;
}

QString defaultTitle()
{
    QMutexLocker guard(&g_lock);
    return g_title;
}

Responder* setResponder(Responder* responder)
{
    QMutexLocker guard(&g_lock);
    Responder* old = g_responder;
    g_responder = responder;
    return old;
}

ScriptedResponder::ScriptedResponder()
{
    previous_ = setResponder(this);
}

ScriptedResponder::~ScriptedResponder()
{
    setResponder(previous_);
}

int ScriptedResponder::answer(const Message& message)
{
    messages_.append(message);
    if (!answers_.isEmpty())
        return answers_.takeFirst();
    return message.defaultAnswer();
}

} // namespace msg
