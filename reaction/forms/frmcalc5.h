#pragma once
// The steel waler conditions dialog "鋼製腹起こし計算設定": load model, design
// anchor force, steel grade, allowable level, section type with its
// corrosion allowance, spans, inclination and the eccentric distances of the
// load point. "計算" checks the input and opens the waler result window on
// the library's records; "OK" keeps the settings; "キャンセル" (and the close
// box) drops what was not handed over.

#include "reaction/record/haninf.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QRadioButton;
class QToolButton;

namespace ui {
class NumberBox;
}

namespace kovo {

class frmCalc5 : public QDialog {
    Q_OBJECT
public:
    explicit frmCalc5(QWidget* owner = nullptr);
    // Shows the dialog on copies of the library's records; true after "OK" or
    // after a "計算" whose input check passed.
    static bool ShowForm(QWidget* owner = nullptr);

    const typHanInf& record() const { return rec_; }
    const typHan2Inf& record2() const { return rec2_; }
    bool result() const { return result_; }

private:
    void build();
    void Form_Load();
    void SetLoadCaseInputs();
    void greySketches();
    void optKH4_Click(int index);
    void optKH1_Click(int index);
    void OptnmCalcType_Click(int index);
    void cmdButton_Click(int index);
    bool CheckInput();
    void bindBox(ui::NumberBox* box, const std::function<void(std::optional<double>)>& store,
                 const std::function<bool()>& reacts = {});

    typHanInf rec_;
    typHan2Inf rec2_;
    bool result_ = false;

    std::array<QRadioButton*, 2> optKH4{};
    std::array<QToolButton*, 2> PicSayou{};
    QLabel* picSrc = nullptr;
    ui::NumberBox* imnTd = nullptr;
    QComboBox* CmbKouzaiType = nullptr;
    std::array<QRadioButton*, 2> optKH3{};
    std::array<QRadioButton*, 2> optKH1{};
    ui::NumberBox* imnKH2_5 = nullptr;
    QList<QWidget*> sabiLabels_;
    ui::NumberBox* imnKH_ln = nullptr;
    QLabel* lblLn_ = nullptr;
    ui::NumberBox* imnKH_L = nullptr;
    ui::NumberBox* imnKH_ll = nullptr;
    ui::NumberBox* imnKH_lr = nullptr;
    ui::NumberBox* imnKH_alpha = nullptr;
    ui::NumberBox* imnKH_lB = nullptr;
    QLabel* lblLl_ = nullptr;
    QLabel* lblLr_ = nullptr;
    std::array<QRadioButton*, 2> OptnmCalcType{};
    ui::NumberBox* imnKH_d3 = nullptr;
    ui::NumberBox* imnKH4_14 = nullptr;
    ui::NumberBox* imnKH4_15 = nullptr;
    QList<QWidget*> d3Labels_;
    QList<QWidget*> nmLabels_;
    QLabel* PicHara = nullptr;
};

} // namespace kovo
