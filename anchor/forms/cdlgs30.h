#pragma once
// The allowable bond stress tables "許容付着応力度": one page per association
// or method, chosen in cboAss. Edit mode (pintCallMode 0): the value cells
// are edited; OK writes every file and takes each copy into the library's
// criteria only when its file was written; after any failed write the dialog
// stays open with its edits. Pick mode (pintCallMode 1): every cell is
// read-only, a clicked value enters the box "τb ＝" and "代入" hands the
// box's value back to the anchor setting form.

#include "anchor/criteria/bondtables.h"
#include "platform/grid/sheetmodel.h"

#include <QDialog>

#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;

namespace ui {
class SheetView;
class TextBox;
}

namespace lumo {

class cdlgS30 : public QDialog {
    Q_OBJECT
public:
    // assNo: the association or method of the tendon row (pick mode);
    // currentTauB: that row's bond stress.
    explicit cdlgS30(QWidget* owner = nullptr, int16_t assNo = 0, float currentTauB = 0);
    ~cdlgS30() override;

    // Shows the dialog modally in the mode of pintCallMode. True after "代入"
    // in pick mode: tauB then receives the value of the box (0 when empty),
    // which the anchor setting form stores as the bond stress of the tendon
    // row whose "..." button opened the dialog, in the unit system in force.
    static bool ShowForm(QWidget* owner, int16_t assNo, float currentTauB, float* tauB = nullptr);

private:
    struct Grid;
    void buildPages();
    void fillTables();
    void layoutPages();
    void showPage(int index);
    void onChanged(criteria::BondGrid g, int col, int row);
    void onClicked(criteria::BondGrid g, int col, int row);
    bool leaveBox();
    void onOK();
    Grid& gridOf(criteria::BondGrid g);

    int mode_ = 0;
    int unit_ = 0;
    float tauB_ = 0;
    bool picked_ = false;
    bool filling_ = false;
    criteria::BondCopies copies_;

    std::array<std::unique_ptr<Grid>, criteria::BondGridCount> grids_;
    std::array<QWidget*, 8> pages_{};
    QComboBox* cboAss;
    QLabel* lbl03_;
    QWidget* picEdit;
    ui::TextBox* imTxtValue;
    QPushButton* OKButton;
};

} // namespace lumo
