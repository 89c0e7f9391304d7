#pragma once
// 「二次製品　計算結果」: the standards of the precast product's sub-type with
// their Ta and A, judged against the corrected anchor force and the ground
// bearing. The user ticks one standard; from it the window writes the
// product report (with or without the selection sheet), shows the note on
// the selection sheet and opens the approximate cost. What it shows and does
// is the core's (result::NijiSession); the window passes the clicks on.

#include "reaction/result/nijiselection.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace ui {
class SheetView;
}

namespace kovo {

class ResultOutput;

class frmResSec : public QDialog {
    Q_OBJECT
public:
    explicit frmResSec(QWidget* owner = nullptr);
    ~frmResSec() override;

    // Shows the window modally for the module record's product.
    static void ShowForm(QWidget* owner = nullptr);

    result::NijiSession& session() { return session_; }
    bool isBusy() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void buildControls();
    void Form_Load();
    void SelectNiji(int col, int row);
    void SetButtonEnabled(int flag);
    void SetFormEnabled(bool enabled);
    void cmdnijibutton_Click(int index);
    void cmdGaisan_Click();
    void VmFlatBtn_Click();

    result::NijiSession session_;
    ResultOutput* output_ = nullptr;
    std::array<QGroupBox*, 15> frames_{};
    ui::SheetView* grid_ = nullptr;
    QCheckBox* CheckHanReport = nullptr;
    QPushButton* VmFlatBtn = nullptr;
    std::array<QPushButton*, 3> cmdnijibutton{};
    QPushButton* cmdGaisan = nullptr;
    QPushButton* cmdButton = nullptr;
};

// The grid's object name of kind typeHan (6-20): "grdP1_4" ... "SprdAPL".
QString NijiGridName(int16_t typeHan);

// The explanation button of the product and GRASP windows: blue text on a
// light blue face with a dark blue border.
QPushButton* makeExplanationButton(QWidget* parent);

} // namespace kovo
