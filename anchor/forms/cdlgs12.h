#pragma once
// The ten plate names or the ten nut names of the product shown in the
// registration dialog. OK writes the names and refills the matching list of
// the registration dialog; a failed write keeps the dialog open and the names
// in memory as they were.

#include "platform/grid/sheetmodel.h"

#include <QDialog>

namespace lumo {

class cdlgS1;

class cdlgS12 : public QDialog {
    Q_OBJECT
public:
    // which: 0 plate names, 1 nut names.
    cdlgS12(cdlgS1* owner, int which);
    grid::SheetModel& sheet() { return sheet_; }
    // 0 while it edits the plate names, 1 the nut names.
    int which() const { return which_; }

private:
    void onOK();

    cdlgS1* owner_;
    int which_;
    grid::SheetModel sheet_;
};

} // namespace lumo
