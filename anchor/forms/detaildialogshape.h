#pragma once
// What every method detail dialog shares: a fixed modal dialog without
// minimise and maximise buttons, and the row of its "OK" and "キャンセル"
// buttons (CmdOK, CmdCancel) at the bottom right.

#include <QString>

class QBoxLayout;
class QDialog;
class QPushButton;

namespace lumo {

struct DetailButtons {
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
};

// Caption and window flags of a detail dialog.
void shapeDetailDialog(QDialog& dlg, const QString& caption);

// Adds the OK and キャンセル row to the layout; キャンセル rejects the dialog.
DetailButtons addDetailButtons(QDialog& dlg, QBoxLayout& layout);

// Fixes the dialog at the size its layout asks for.
void fixDetailDialogSize(QDialog& dlg);

} // namespace lumo
