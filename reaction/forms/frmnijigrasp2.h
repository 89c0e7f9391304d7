#pragma once
// "GRASP　標準部材情報": the fixed ranges of the GRASP pressure plate and
// bearing plate, and the lower base plates of the product database, one row
// per plate. Opened for editing the base-plate sheet is editable and "OK"
// writes the names and sides back to the library's list and the database;
// opened for viewing everything is locked and only "閉じる" remains.

#include "platform/grid/sheetmodel.h"

#include <QDialog>

#include <cstdint>

class QPushButton;

namespace kovo {

class frmNijiGRASP2 : public QDialog {
    Q_OBJECT
public:
    explicit frmNijiGRASP2(QWidget* parent = nullptr);

    void Prepare(bool isChange);
    void ShowForm(bool& isChange);

    grid::SheetModel& shikiita() { return shikiita_; }

    // 0 when every shown row has a name and a side; 1 a name missing, 2 a side.
    int16_t CheckShikiita() const;
    void ShowCheckMessage(int16_t result) const;
    void StoreShikiita();
    void cmdOk_Click();

private:
    grid::SheetModel ranges_;
    grid::SheetModel shikiita_;
    QPushButton* cmdOk_;
    QPushButton* cmdCancel_;
};

} // namespace kovo
