#pragma once
// The frame every small dialog of the main program shares: a fixed-size
// dialog without minimise and maximise buttons, not in the taskbar.

#include <QDialog>

namespace tervan {

void makeFixedDialog(QDialog& dlg, const QString& caption);

} // namespace tervan
