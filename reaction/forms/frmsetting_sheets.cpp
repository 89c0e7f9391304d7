// The sheets of the settings dialog: allowable stresses, partial safety
// factors, GRASP steel stresses and the own back-fill prices.

#include "reaction/forms/frmsetting.h"

#include "reaction/forms/settingdialogs.h"
#include "reaction/setting/settingsheets.h"

#include "common/vb/vbnum.h"
#include "ui/commoncontrol.h"
#include "ui/sheetview.h"

namespace kovo {

void frmSetting::spdKyoyou_Change()
{
    // The whole row is read again, whichever cell changed.
    for (int c = 1; c <= 6; ++c)
        w_.Han.Kyoyou[c] = float(vb::Val(kyoyou_.text(c, 1)));
    // The first allowable value is held in two places; this keeps the second in step after an
    // edit.
    w_.Han.Shiatsu[1] = w_.Han.Kyoyou[1];
}

void frmSetting::SprdAnzenKeisuu_Change(int col, int row)
{
    // Cells that hold no factor are ignored, and so is any change while the record has no factor
    // table to store into.
    const auto ref = setting::FactorOfCell(col, row);
    if (!ref || !w_.Seinou.GammaKeisuu)
        return;
    const QString text = ui::CommonControl::GetSpreadText(anzen_, col, row);
    const float value = text.trimmed().isEmpty() ? 0.0f : float(vb::Val(text));
    // Empty, zero and non-numeric text all count as not entered: typing "0.0" blanks the cell and
    // stores UnsetSingle instead of 0.
    if (value == 0) {
        anzen_.setText(col, row, QString());
        setting::StoreFactor(*w_.Seinou.GammaKeisuu, *ref, vb::UnsetSingle);
        return;
    }
    setting::StoreFactor(*w_.Seinou.GammaKeisuu, *ref, value);
}

void frmSetting::spdGrasp_Change()
{
    w_.Han.G_Ouryokudo[1] = float(vb::Val(grasp_.text(1, 1)));
    w_.Han.G_Ouryokudo[2] = float(vb::Val(grasp_.text(1, 2)));
}

// The helper dialog is an optional hook, and its two stresses are taken over only if it returns
// true. The sheet is rewritten from the record in either case.
void frmSetting::cmdG1_8_Click()
{
    auto& d = settingDialogs();
    float sigma = 0, tau = 0;
    if (d.KyoyoKo && d.KyoyoKo(this, sigma, tau)) {
        w_.Han.G_Ouryokudo[1] = sigma;
        w_.Han.G_Ouryokudo[2] = tau;
    }
    grasp_.setText(1, 1, vb::CStr(w_.Han.G_Ouryokudo[1]));
    grasp_.setText(1, 2, vb::CStr(w_.Han.G_Ouryokudo[2]));
}

// Reads the layout that FillUragomePage writes: columns 3 to 7 are the five sizes, with size,
// price and days in rows 2, 4 and 5, and the mortar thickness is in column 1, row 4.
void frmSetting::SprdSet_LeaveCell()
{
    setting::UragomeSheetTexts t;
    t.mortarH = set_.text(1, 4).trimmed();
    for (int k = 0; k < 5; ++k) {
        t.size[std::size_t(k)] = set_.text(k + 3, 2).trimmed();
        t.price[std::size_t(k)] = set_.text(k + 3, 4).trimmed();
        t.day[std::size_t(k)] = set_.text(k + 3, 5).trimmed();
    }
    setting::StoreUragomeSheet(w_.Uragome, t);
}

} // namespace kovo
