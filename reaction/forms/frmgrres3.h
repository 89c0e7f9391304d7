#pragma once
// 「GRASP計算結果」: the GRASP plate of the current selection calculated when
// the window opens, its design conditions and members, and the stresses of
// both plates, the ground pressure and the section forces in three grids.
// From it the user writes the GRASP report (with or without the selection
// sheet), reads the note on the selection sheet and opens the approximate
// cost.

#include "reaction/result/graspresultview.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;

namespace ui {
class NumberBox;
class SheetView;
} // namespace ui

namespace kovo {

class ResultOutput;

class frmGRRes3 : public QDialog {
    Q_OBJECT
public:
    explicit frmGRRes3(QWidget* owner = nullptr);
    ~frmGRRes3() override;

    static void ShowForm(QWidget* owner = nullptr);

    result::GraspGrids& grids() { return grids_; }
    bool isBusy() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void buildControls();
    void Form_Load();
    void SetWaitState(bool done);
    void cmdGRRES1_14_Click(int index);
    void cmdGRRES1_15_Click();
    void VmFlatBtn_Click();

    result::GraspGrids grids_;
    ResultOutput* output_ = nullptr;
    QWidget* FrameButton = nullptr;
    QLabel* lblTdName = nullptr;
    ui::NumberBox* imnTd = nullptr;
    QLabel* lbl1jiKintyou = nullptr;
    std::array<QLabel*, 4> LblRC{};
    std::array<QLabel*, 3> LblShiatu{};
    QLabel* LblTekkin = nullptr;
    ui::SheetView* SpdOuryoku = nullptr;
    ui::SheetView* SpdRC = nullptr;
    ui::SheetView* SpdShiatu = nullptr;
    QCheckBox* CheckHanReport = nullptr;
    QPushButton* VmFlatBtn = nullptr;
    std::array<QPushButton*, 3> cmdGRRES1_14{};
    QPushButton* cmdGRRES1_15 = nullptr;
    QPushButton* cmdGRRES1_16 = nullptr;
};

} // namespace kovo
