#pragma once
// The shape of the explanation windows of the detail dialogs: rich text on a
// framed white panel and a "閉じる" button (CmdClose).

#include <QString>

class QDialog;

namespace lumo {

// Builds the window's contents: caption, the panel with html, the button.
void buildExplanationWindow(QDialog& dlg, const QString& formName, const QString& caption, const QString& html);

} // namespace lumo
