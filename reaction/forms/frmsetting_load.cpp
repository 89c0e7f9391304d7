// Opening, loading and confirming the settings dialog.

#include "reaction/forms/frmsetting.h"

#include "reaction/forms/formregistry.h"
#include "reaction/frame/framehelpers.h"
#include "reaction/setting/settingrules.h"
#include "reaction/state/modulestate.h"

#include "common/vb/vbnum.h"
#include "platform/msg/messagebox.h"
#include "ui/formunits.h"
#include "ui/numberbox.h"
#include "ui/sheetview.h"
#include "ui/tabs.h"
#include "ui/textbox.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>

namespace kovo {

using mSubHanryoku::state;

namespace {

// An index with no button in the group gives a null pointer, so a stored value outside the choices
// leaves the group as it was.
void check(QButtonGroup* group, int index)
{
    if (QAbstractButton* b = group->button(index))
        b->setChecked(true);
}

// Shows a field that counts 0 as not entered, clamped to the box's range.
void showNonZero(ui::NumberBox& box, double value)
{
    if (value != 0)
        ui::SetNumberBoxValue(box, std::optional<double>(value));
    else
        box.clearValue();
}

} // namespace

// The caller gets OkFlag from the dialog's own copy. EndSetting is called on that same copy after
// each outcome, cancel included, before the flag is returned.
int16_t frmSetting::ShowForm()
{
    frmSetting dlg;
    dlg.setWork(setting::BeginSetting());
    ui::showModal(dlg, formRegistry());
    setting::EndSetting(dlg.w_);
    return dlg.w_.OkFlag;
}

// Fills the controls from the copy, largely by calling the click handlers directly, so that
// storing a field, ticking its twin option sets and enabling the dependent inputs happen as they
// do on a real click. Because handlers also write to w_.Han, the order of the calls below matters.
void frmSetting::setWork(const setting::SettingWork& work)
{
    w_ = work;
    // Cleared on opening, so a value left from an earlier run cannot be returned as a
    // confirmation.
    w_.OkFlag = 0;
    loading_ = true;
    typHanInf& h = w_.Han;
    auto& st = state();
    st.GoToCalc = false;
    st.GoToAuto = false;
    if (st.SIunit == 1) {
        ui::SetFormUnitCaptions(*this);
        // The unit switch gives every allowable value one more decimal; σck,
        // a strength such as 24 N/mm², keeps the one decimal it is shown
        // with in the bearing check and on the printed page.
        kyoyou_.setDecimals(1, 1, 1);
    }
    // The opening kind replaces the stored one before anything reads it; the group, the frames,
    // the captions and the pictures below all depend on Type_Han.
    h.Type_Han = setting::OpeningKind(h.Type_Han);
    for (int i = 0; i < setting::KindCount; ++i)
        if (QAbstractButton* b = optHanSyubetu->button(i))
            b->setText(i < st.HanKindNames.size() ? mSubHanryoku::EscapeAmpersand(st.HanKindNames[i]) : QString());

    // Anchor-force reduction: angles above the box's 45 are shown and kept clamped.
    chkHosei->setChecked(h.Hosei == 1);
    showNonZero(*imnHosei[0], h.Hosei_H);
    showNonZero(*imnHosei[1], h.Hosei_V);
    // A value of 0 empties the box, and an empty box has no value to dereference, hence the test.
    // Otherwise the record takes over what the box holds: a stored 60 becomes 45.
    if (h.Hosei_H != 0)
        h.Hosei_H = float(*imnHosei[0]->value());
    if (h.Hosei_V != 0)
        h.Hosei_V = float(*imnHosei[1]->value());
    EnableHoseiInputs(h.Hosei == 1);

    const std::pair<QComboBox*, int16_t> lists[] = {
        {cmbPC, h.Type_PC[0]}, {cmbPUC, h.Type_PUC[0]}, {cmbFIT, h.Type_FIT}, {cmbFFU, h.Type_FFU},
        {cmbKTB, h.Type_KTB},  {cmbDCR, h.Type_DCR},    {cmbACR, h.Type_ACR}, {cmbGET, h.Type_GET},
        {cmbKoala, h.Type_KAL[0]}, {cmbRCC, h.Type_RCC}, {cmbKIT, h.Type_KIT}, {cmbDSC, h.Type_DSC}};
    // A stored index outside the list selects nothing: in a list of three items, 3 and -1 both
    // give -1.
    for (const auto& [combo, value] : lists)
        combo->setCurrentIndex(value >= 0 && value < combo->count() ? value : -1);

    const int16_t group = setting::GetKindGroup(h.Type_Han);
    check(OptHanType, group);
    // Group 0 leaves the visibility of both frames unchanged; 1 and 2 show one frame and hide the
    // other.
    if (group != 0) {
        FrameTypeNiji0->setVisible(group == 1);
        FrameTypeNiji1->setVisible(group == 2);
    }
    optHanSyubetu_Click(h.Type_Han);
    CmbFukituke->setCurrentIndex(h.FukitukeZaiIndex >= 0 && h.FukitukeZaiIndex < 2 ? h.FukitukeZaiIndex : -1);
    // Choosing the item names the material, as a click does: a record that
    // holds the index alone (the defaults) gets its name here.
    if (CmbFukituke->currentIndex() >= 0)
        h.FukitukeZai = CmbFukituke->currentText();
    ShowTypeFrame(h.Type_Han > 4 ? 1 : 0);
    SetWakuzaiCaptions(h.FukitukeZai, h.Type_Han);

    check(OptSyousaType, h.WakuCalcType);
    // The structure model comes before the load sharing because model 1 resets Buntan to 0. The
    // next call reads h.Buntan afresh, so a record with Kouzou 1 and Buntan 2 opens with Buntan 0.
    optKouzou_Click(h.Kouzou == 1 ? 1 : 0);
    optKajuuBuntan12_Click(h.Buntan);

    w_.SavedJibanParams = {h.J_Av, h.J_Bv, h.J_Eo, h.J_Alfa, h.J_Kvo};
    showNonZero(*imnK, h.Jiban);
    ui::SetNumberBoxValue(*imnE, std::optional<double>(h.HariDan));

    optTypeLh_Click(h.Type_lh);
    optTypeLw_Click(h.Type_lw);
    // With a nonzero Buntan the call above has already set Type_w to 2, so the stored load type is
    // put on just for Buntan 0.
    if (h.Buntan == 0)
        optSayouKajuu_Click(h.Type_w);
    optKajuuBuntan_Click(h.KajuuBuntan);
    EnableHariLength(h.Buntan);

    ChkSiji->setChecked(h.IsSiji);
    showNonZero(*imnSiji, h.Siji);
    EnableSijiInputs(h.IsSiji);

    // Index i is both the array index and the sheet column. A 0 is shown as an empty cell, and
    // spdKyoyou_Change reads an empty cell back as 0.
    for (int i = 1; i <= 6; ++i)
        kyoyou_.setText(i, 1, h.Kyoyou[i] != 0 ? vb::CStr(h.Kyoyou[i]) : QString());
    check(optSendanOuryoku, h.Type_SendanOuryoku);
    check(optSendan, h.Type_Sendan);

    FillSeinouInputs();

    optSmax_Click(h.Type_SmaxSyousa);
    ui::SetNumberBoxValue(*imnSmax, std::optional<double>(h.SmaxSyousa));
    optMmax_Click(h.Type_MmaxSyousa);
    ui::SetNumberBoxValue(*imnMmax, std::optional<double>(h.MmaxSyousa));
    chkMHosei->setChecked(h.MmaxHosei == 1);
    chkMHoseiLimit->setChecked(h.MmaxHoseiLimit == 1);
    // The limit tick keeps its stored state but can be changed only while the correction itself is
    // on.
    chkMHoseiLimit->setEnabled(h.MmaxHosei == 1);

    check(optKM, h.Type_Mmax);
    ShowMmaxFrame();
    fraK->setVisible(setting::FormulaFrameVisible(h.Type_Han, h.Kouzou));
    // Type_Mmax counts from 0 and the row blocks from 1. A previous block of 0 makes MarkKMRows
    // reset the whole sheet before it colours the chosen block.
    MarkKMRows(h.Type_Mmax + 1, 0);

    showNonZero(*txtG1_5, h.G_TL_X);
    showNonZero(*imnG1_8, h.G_Jiban);
    check(OptGraspd, w_.Han2.Grasp_dType);
    ShowGraspDPicture(w_.Han2.Grasp_dType);
    // Here the mark for "not entered" is UnsetDouble, not 0, so a real 0 would be shown as a
    // number.
    if (w_.Han2.Grasp_c == vb::UnsetDouble)
        imNGraspc->clearValue();
    else
        imNGraspc->setValue(w_.Han2.Grasp_c);
    FillGraspSteelStress();

    ShowGaiyou(h.Type_Han);
    FillUragomePage();
    SSTab1->setCurrentIndex(0);
    followReduction();
    GrowToPage();
    // Released last, so the flag covers all the filling above.
    loading_ = false;
}

void frmSetting::commitOpenEdits()
{
    // A value typed into a cell or box and not yet left still counts.
    for (ui::SheetView* v : findChildren<ui::SheetView*>())
        if (v->isEditing())
            v->commitEdit();
    // Taking the focus away makes the box finish its edit as if the user had left it.
    if (QWidget* focus = focusWidget())
        if (auto* box = qobject_cast<ui::EntryBox*>(focus))
            box->clearFocus();
    // Reads the back-fill sheet as a whole, so it has to follow the commit of an open cell above.
    SprdSet_LeaveCell();
}

// Cancel skips the committing of open edits, but it still goes through PressButton. A refusal
// keeps the dialog open with the entries in place; otherwise the dialog is accepted.
void frmSetting::cmdButton_Click(int index)
{
    const auto button = setting::SettingButton(index);
    if (button != setting::SettingButton::Cancel)
        commitOpenEdits();
    // PressButton works on w_, so edits still open in a cell or box must have reached the copy by
    // now.
    const auto refusal = setting::PressButton(w_, button);
    if (button == setting::SettingButton::Cancel) {
        reject();
        return;
    }
    if (refusal) {
        // The page is switched before the message appears, so the user sees the inputs it refers
        // to.
        if (refusal->toUragomePage)
            SSTab1->setCurrentIndex(12);
        msg::MsgBox(refusal->message, msg::vbInformation);
        return;
    }
    accept();
}

void frmSetting::closeEvent(QCloseEvent* event)
{
    // The title-bar close acts as "キャンセル".
    w_.OkFlag = 0;
    QDialog::closeEvent(event);
}

} // namespace kovo
