#pragma once
// The frame every small dialog of the main program shares: a fixed-size
// dialog without minimise and maximise buttons, not in the taskbar.

#include <QDialog>

class QPushButton;

namespace tervan {

void makeFixedDialog(QDialog& dlg, const QString& caption);

// The single button "閉じる" of a note dialog (object name cmdOK); it closes
// the dialog.
QPushButton* closeButton(QDialog* dlg);

} // namespace tervan
