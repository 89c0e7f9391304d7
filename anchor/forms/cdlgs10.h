#pragma once
// The names of the tendons that users register themselves (material code 9)
// and of their seven types: register a new one, rename one, or delete one by
// emptying its name. A successful OK refills the product list of the
// registration dialog and closes; a failure keeps the dialog open with the
// entries.

#include "platform/grid/sheetmodel.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QLineEdit;

namespace lumo {

class cdlgS1;

class cdlgS10 : public QDialog {
    Q_OBJECT
public:
    explicit cdlgS10(cdlgS1* owner);
    // Lists the user tendons; false (after its message) without a group row.
    bool Load();
    grid::SheetModel& sheet() { return sheet_; }

private:
    void onSelect(int position);
    void onOK();

    cdlgS1* owner_;
    grid::SheetModel sheet_;
    QComboBox* cboTendon_ = nullptr;
    QLineEdit* imTxtTen_ = nullptr;
    std::vector<int16_t> listed_; // cache row of each list position after the first
    bool hasGroup_ = false;
};

} // namespace lumo
