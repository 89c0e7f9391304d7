#pragma once
// frmHosokuAncSelect3 "定着機構について": the anchorage mechanisms (wedge, nut,
// wedge-nut) with how each is re-tensioned and its set loss, in a fixed table
// whose sentences come from the delivered texts (ancselectdata.h), and two
// notes. Only "閉じる".

#include "platform/grid/sheetmodel.h"

#include <QDialog>

namespace ui {
class SheetView;
}

namespace lumo {

class frmHosokuAncSelect3 : public QDialog {
    Q_OBJECT
public:
    explicit frmHosokuAncSelect3(QWidget* parent = nullptr);

    // Shows the dialog modally.
    void ShowForm();
    grid::SheetModel& sheet() { return sheet_; }

private:
    void fillTable();

    grid::SheetModel sheet_;
    ui::SheetView* view_ = nullptr;
};

} // namespace lumo
