#pragma once
// The calculation dialog of the GRASP pressure plate (kind 5): the design
// anchor force with its corrected force, the first-tensioning load as a share
// of it, the drilling range and the members (pressure plate, steel base plate,
// number of main bars). "計算" checks the choice and the inputs the GRASP
// calculation needs, hands the choice to the GRASP result window through the
// library's GRASP selection and shows that window.

#include "reaction/record/haninf.h"

#include <QDialog>

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace ui {
class NumberBox;
class TextBox;
} // namespace ui

namespace kovo {

class frmCalcGRASP : public QDialog {
    Q_OBJECT
public:
    explicit frmCalcGRASP(QWidget* owner = nullptr);
    static void ShowForm(QWidget* owner = nullptr);

    const typHanInf& record() const { return rec_; }

    // The three checks before a calculation; false after showing the first
    // failing one.
    bool CheckInput();
    void FillBPSideList();
    void UpdateBarCountRange();
    void FillBarCountList(const QStringList& counts);

private:
    void build();
    void load();
    void restoreChoice();
    void showHosei();
    void setRCName();
    void setBPName();
    void onRCSide();
    void onRCThickness();
    void onBPSide();
    void onBPThickness();
    void onBarCount();
    void onSekkeiAnchor();
    void onPercent();
    void showTt(std::optional<float> tt);
    void onButton(int index);
    void calculate();
    static bool selectText(QComboBox& combo, const QString& text);

    typHanInf rec_;
    bool filling_ = false;

    ui::NumberBox* imnSekkeiAnchor = nullptr;
    QGroupBox* fraHosei = nullptr;
    QLabel* lblTtForce = nullptr;
    ui::NumberBox* ImnHoseiAnchor = nullptr;
    QGroupBox* frameHosei = nullptr;
    ui::NumberBox* imNTt = nullptr;
    ui::NumberBox* imnG1_6 = nullptr;
    std::array<QRadioButton*, 2> optG2_11{};
    QComboBox* ComboRC_B = nullptr;
    QComboBox* ComboRC_t = nullptr;
    ui::TextBox* imTextRCName = nullptr;
    QLabel* LblRC = nullptr;
    QComboBox* ComboBP_B = nullptr;
    QComboBox* ComboBP_t = nullptr;
    ui::TextBox* imTextBPName = nullptr;
    QLabel* LblBP = nullptr;
    QComboBox* ComboBPHonsuu = nullptr;
};

} // namespace kovo
