#pragma once
// The note on drilling diameters: the main diameters of the estimation
// standard in a one-column grid; "代入" takes the diameter of the grid's
// current row over. Shown by the main program and by the anchor library.

#include "platform/grid/sheetmodel.h"

#include <QDialog>

#include <cstdint>

namespace ui {

class FormRegistry;
class SheetView;

class frmHosokuSakukou : public QDialog {
    Q_OBJECT
public:
    explicit frmHosokuSakukou(QWidget* owner = nullptr);

    // Shows the dialog modally (a member of registry while open, when one is
    // given): -1 after "代入", 0 otherwise. diameter receives the diameter
    // kept for the program's run (0 until one was taken over), which the
    // caller uses only after -1.
    static int ShowForm(int32_t& diameter, FormRegistry* registry = nullptr, QWidget* owner = nullptr);

    // The diameter the rows 1 to 5 stand for (mm); 0 for any other row.
    static int32_t rowDiameter(int row);

private:
    void onOK();

    grid::SheetModel sheet_;
    SheetView* SprdFai;
    bool ok_ = false;
};

} // namespace ui
