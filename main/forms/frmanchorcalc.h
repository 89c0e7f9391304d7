#pragma once
// 「アンカー工計算」: the layout conditions of one anchor-work calculation of
// the slope anchors (spacing, stages, inclination range and pitch, slip-
// surface gradient, drilling diameter, or a given design anchor force), on a
// working copy of the slope-anchor record's values. "計算" checks them,
// writes them back and runs the calculation with the anchor library's result
// form and its requests (anchorcalcrun.h).

#include "main/anchorcalc/anchorcalcinput.h"
#include "main/project/projectdata.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace lumo {
class clsAnchor;
}

namespace ui {
class NumberBox;
}

namespace tervan {

class frmAnchorCalc : public QDialog {
    Q_OBJECT
public:
    // The dialog over p's slope-anchor record; hanType is the kind of the
    // current reaction structure (the cost rows' product type).
    frmAnchorCalc(prj::ProjectData& p, lumo::clsAnchor& anchor, int16_t hanType, QWidget* owner = nullptr);

    // Shows the dialog modally and returns how it ended: 0 nothing further
    // ("キャンセル", "OK"), 1 open the anchor settings ("アンカー設定へ"),
    // 2 the anchor was handed over to the reaction structure, 3 the soil
    // classes of the quantity take-off were confirmed.
    // With 3, proposed (when given) receives the quantity conditions rebuilt
    // from the design; the project's conditions stay as they are.
    static uint8_t ShowForm(prj::ProjectData& p, lumo::clsAnchor& anchor, int16_t hanType, QWidget* owner = nullptr,
                            quantity::CDataSuuryouJyouken* proposed = nullptr);

    uint8_t result() const { return result_; }
    const quantity::CDataSuuryouJyouken& proposedQuantity() const { return proposedQuantity_; }
    const anchorcalc::AnchorCalcInput& input() const { return in_; }

    // With a given design force only the start angle and Td are entered: the
    // end angle, the pitch, the gradient and their labels are disabled, the
    // Td box and its labels enabled; without it the other way round.
    void SetTdMode(bool fixTd);

private:
    void build();
    void load();
    void onButton(int index);
    void onCalc();
    void StoreInput();
    void onSakukouOption(int index);
    void onReferenceDiameter();
    void onAngleChanged(int index);
    void connectBoxes();

    prj::ProjectData& p_;
    lumo::clsAnchor& anchor_;
    int16_t hanType_;
    anchorcalc::AnchorCalcInput in_;
    uint8_t result_ = 0;
    quantity::CDataSuuryouJyouken proposedQuantity_;
    bool filling_ = false;
    bool syncing_ = false;

    QCheckBox* ChkTd = nullptr;
    ui::NumberBox* imNTd = nullptr;
    std::array<QLabel*, 2> LblTd{};
    ui::NumberBox* imNSuiheiKankaku = nullptr;
    ui::NumberBox* imNDan = nullptr;
    std::array<ui::NumberBox*, 3> imNAncKeikaku{};
    ui::NumberBox* imNKoubai = nullptr;
    std::array<QLabel*, 7> LblJyouken{};
    std::array<QRadioButton*, 2> OptSakukou{};
    ui::NumberBox* imNSakukou = nullptr;
    QLabel* LblSakukou = nullptr;
    QPushButton* CmdFai = nullptr;
};

} // namespace tervan
