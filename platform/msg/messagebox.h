#pragma once
// The message service: every message box of the system goes through MsgBox,
// with VB's shape (text, buttons and icon, title -> the button pressed).
//
// The service itself needs no window. The program installs a responder that
// shows a QMessageBox (ui/); tests install a ScriptedResponder that
// records each message and answers it. With no responder installed, a message
// is logged to stderr and answered with its default button.

#include <QList>
#include <QString>

namespace msg {

// Buttons, icons and default button, combined with | as VB's MsgBox does.
enum Style : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

// The button pressed.
enum Result : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7,
};

struct Message {
    QString text;   // lines joined by CR ("\r") as the system writes them
    int style = 0;  // buttons | icon | default button
    QString title;

    int buttons() const { return style & 0x0F; }
    int icon() const { return style & 0xF0; }
    int defaultButtonIndex() const { return (style >> 8) & 0x0F; }
    // The buttons of the style, in the order they are shown.
    QList<int> buttonList() const;
    // The answer when the default button is taken.
    int defaultAnswer() const;
    // The text with CR, CR LF and LF all as "\n", for display.
    QString displayText() const;
};

class Responder {
public:
    virtual ~Responder() = default;
    virtual int answer(const Message& message) = 0;
};

// Shows one message and returns the button pressed.
int MsgBox(const QString& text, int style = vbOKOnly, const QString& title = QString());

// The title every box of the system takes when the caller gives none.
void setDefaultTitle(const QString& title);
QString defaultTitle();

// Installs the responder (not owned); nullptr restores the fallback.
// Returns the responder that was installed before.
Responder* setResponder(Responder* responder);

// Records every message and answers from a queue; an empty queue gives the
// message's default button. Installs itself for its lifetime.
class ScriptedResponder : public Responder {
public:
    ScriptedResponder();
    ~ScriptedResponder() override;
    ScriptedResponder(const ScriptedResponder&) = delete;
    ScriptedResponder& operator=(const ScriptedResponder&) = delete;

    void queue(int answer) { answers_.append(answer); }
    int answer(const Message& message) override;

    const QList<Message>& messages() const { return messages_; }
    void clear() { messages_.clear(); answers_.clear(); }

private:
    QList<int> answers_;
    QList<Message> messages_;
    Responder* previous_ = nullptr;
};

} // namespace msg
