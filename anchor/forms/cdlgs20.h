#pragma once
// The names of the five drilling types of the product shown in the
// drilling-diameter dialog, four heading lines each. OK writes them and
// refreshes the headings of the drilling-diameter grid; a failed save is
// told and keeps the dialog open with the names in memory unchanged.

#include "platform/grid/sheetmodel.h"

#include <QDialog>

namespace lumo {

class cdlgS2;

class cdlgS20 : public QDialog {
    Q_OBJECT
public:
    explicit cdlgS20(cdlgS2* owner);
    grid::SheetModel& sheet() { return sheet_; }

private:
    void onOK();

    cdlgS2* owner_;
    grid::SheetModel sheet_;
};

} // namespace lumo
