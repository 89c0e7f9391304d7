#pragma once
// The bracket conditions window "ブラケットの計算条件": the two bracket rows
// (angle truss or plate), the filler, the lengths, the counts, and the weld
// of the lower bracket with its live verdict. "計算" checks the input,
// publishes the bracket inputs and opens the bracket result window.

#include "reaction/record/haninf.h"

#include <QDialog>

#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace grid {
class SheetModel;
}

namespace ui {
class NumberBox;
class SheetView;
}

namespace kovo {

class frmBR1 : public QDialog {
    Q_OBJECT
public:
    explicit frmBR1(QWidget* owner = nullptr);
    ~frmBR1() override;
    static void ShowForm(QWidget* owner = nullptr);

    const typHanInf& record() const { return rec_; }
    grid::SheetModel& sheet() { return *sheet_; }

private:
    void build();
    void Form_Load();
    void SetBracketPicture();
    void SetWeldPicture();
    void SetSheetLabels();
    void StoreLeverArms();
    void LockWeldLength();
    void ShowWeldLength();
    void RefreshWeldCheck();
    void renewLegRange();
    void showDB(int col);
    void sheetChanged(int col, int row);
    void OptBraket_Click(int index);
    void OptDB1_Click(int index);
    void ChkSameBC_Click();
    void cmdBR1_15_Click();
    void showTauLabels();

    typHanInf rec_;
    bool loading_ = false;
    std::unique_ptr<grid::SheetModel> sheet_;
    ui::SheetView* SprdJyouken = nullptr;
    std::array<QRadioButton*, 2> OptBraket{};
    std::array<QRadioButton*, 2> OptDB1{};
    std::array<QRadioButton*, 2> OptSyousa{};
    std::array<QRadioButton*, 2> optBR1_1{};
    QLabel* PicBraket = nullptr;
    QLabel* PicYousetsu = nullptr;
    QLabel* lblBR1_14 = nullptr;
    QCheckBox* ChkSameBC = nullptr;
    ui::NumberBox* imNBR_Yousetu = nullptr;
    QLabel* LblYousetu1 = nullptr;
    ui::NumberBox* imNKuiAtu = nullptr;
    QList<QWidget*> kuiLabels_;
    ui::NumberBox* imNBR_D = nullptr;
    QLabel* LblKyakutyouSankou = nullptr;
    QPushButton* CmdKaisetu = nullptr;
    QLabel* lblBR1_3 = nullptr;
    ui::NumberBox* imNBR_TauKeisuu = nullptr;
    QLabel* lblBR1_4 = nullptr;
    QLabel* lblTanHantei = nullptr;
    QLabel* lblNodoatu = nullptr;
    QPushButton* Cmdt = nullptr;
    QWidget* FrameSyutyu = nullptr;
    ui::NumberBox* imNYoyuu = nullptr;
    ui::NumberBox* imTZentyou = nullptr;
};

} // namespace kovo
