#pragma once
// 「維持管理コストの設定」: how the lift-off test and the re-tensioning are
// priced (ratio or count per construction length, counts of executions, the
// rate basis of wedge-nut heads) and a tensioning jig for the lift-off test.
// List choices and check boxes go into the working record at once, the cells
// and boxes at OK.

#include "cost/records/condrecords.h"

#include "platform/grid/sheetmodel.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;

namespace ui {
class NumberBox;
class SheetView;
class TextBox;
} // namespace ui

namespace qost {

class DlgIjikanri : public QDialog {
    Q_OBJECT
public:
    explicit DlgIjikanri(QWidget* owner = nullptr);
    ~DlgIjikanri() override;

    // Shows the dialog modally on a copy of choicedata and copies the working
    // record back whatever the outcome: -1 after a valid OK, 0 otherwise (the
    // caller takes the record only on -1).
    static int16_t ShowForm(QWidget* owner, typCOND_CHOICE& choicedata);

    void setRecord(const typCOND_CHOICE& c);
    const typCOND_CHOICE& record() const { return work_; }
    int16_t result() const { return result_; }

private:
    void fillControls();
    void lockCells();
    void enableJig(bool on);
    void onOK();
    void onDefault();
    void onKeyDown(int keyCode);
    void onCellChanged(int col, int row);

    typCOND_CHOICE work_;
    int16_t result_ = 0;
    bool filling_ = false;
    grid::SheetModel sheet_;
    ui::SheetView* SprdIjikanri;
    std::array<QComboBox*, 2> methods_{};
    std::array<QComboBox*, 2> heads_{};
    QCheckBox* ChkLiftoffZairyou;
    ui::TextBox* imTZairyouName;
    ui::NumberBox* imNZairyouTanka;
    std::array<QLabel*, 3> LblZairyou{};
    QGroupBox* FrameHeadType;
    std::array<QCheckBox*, 3> ChkHeadType{};
};

} // namespace qost
