#pragma once
// The standard tables of the secondary products and pressure plates, one
// form per product (frmNijiPC ... frmNijiAPL), all built the same way: the
// table's sub-type blocks as option buttons "opt1(i)" above the grid, one
// block shown at a time. Opened for editing the form shows block 0 and saves
// the whole table; opened for viewing it shows the record's sub-type, locks
// every cell and only closes.

#include "reaction/forms/tableeditor.h"

#include <QList>

class QRadioButton;

namespace kovo {

class frmNiji : public TableEditor {
    Q_OBJECT
public:
    // The form of a product kind (6, 7, 8, 11, 12, 14-20).
    explicit frmNiji(int16_t kind, QWidget* parent = nullptr);

    // Loads the table and sets the mode: edit shows block 0, view the
    // sub-type's block.
    void Prepare(bool isEdit, int16_t subType);
    // Prepare, then modal.
    void ShowForm(bool& isEdit, int16_t& subType);

    // The block shown.
    int block() const { return block_; }
    // Shows block index (the option buttons' switch).
    void opt1_Click(int index);

private:
    const basKikaku::NijiForm& form_;
    QList<QRadioButton*> options_;
    int block_ = 0;
};

// The twelve forms under the names the library gives them.
#define KOVO_NIJI_FORM(Name, Kind)                                                                                     \
    class Name final : public frmNiji {                                                                                \
    public:                                                                                                            \
        explicit Name(QWidget* parent = nullptr) : frmNiji(Kind, parent) {}                                            \
    };
KOVO_NIJI_FORM(frmNijiPC, 6)
KOVO_NIJI_FORM(frmNijiPUC, 7)
KOVO_NIJI_FORM(frmNijiFIT, 8)
KOVO_NIJI_FORM(frmNijiFFU, 11)
KOVO_NIJI_FORM(frmNijiKTB, 12)
KOVO_NIJI_FORM(frmNijiACR, 14)
KOVO_NIJI_FORM(frmNijiGET, 15)
KOVO_NIJI_FORM(frmNijiKoala, 16)
KOVO_NIJI_FORM(frmNijiRCC, 17)
KOVO_NIJI_FORM(frmNijiKIT, 18)
KOVO_NIJI_FORM(frmNijiDSC, 19)
KOVO_NIJI_FORM(frmNijiAPL, 20)
#undef KOVO_NIJI_FORM

} // namespace kovo
