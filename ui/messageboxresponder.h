#pragma once
// The message service's responder for the running program: every msg::MsgBox
// shows a QMessageBox with the style's buttons (Japanese captions), icon and
// default button, the CR-separated lines as line breaks, and answers with the
// VB code of the button pressed.

#include "platform/msg/messagebox.h"

namespace ui {

class MessageBoxResponder : public msg::Responder {
public:
    // Shows the box modally over the active window. Without a QApplication
    // (no widgets possible) the default button answers.
    int answer(const msg::Message& message) override;
};

// Installs one MessageBoxResponder for the rest of the run (program start-up).
void installMessageBoxResponder();

} // namespace ui
