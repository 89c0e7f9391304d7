// The inputs of the settings dialog's pages: product lists and detail
// buttons, the anchor-force reduction, ground bearing and reaction
// coefficient, the limit-state materials and factors, the GRASP inputs and
// the wiring of every control to its handler.

#include "reaction/forms/frmsetting.h"

#include "reaction/forms/settingdialogs.h"
#include "reaction/frame/framehelpers.h"
#include "reaction/frame/hanryokunumeric.h"
#include "reaction/inputview/graspview.h"
#include "reaction/setting/kindoverview.h"
#include "reaction/setting/settingsheets.h"
#include "reaction/state/modulestate.h"
#include "reaction/tables/tableschema.h"

#include "common/vb/vbnum.h"
#include "platform/grid/sheetmodel.h"
#include "ui/colors.h"
#include "ui/commoncontrol.h"
#include "ui/dlguragometanka.h"
#include "ui/formunits.h"
#include "ui/guard.h"
#include "ui/keycodes.h"
#include "ui/numberbox.h"
#include "ui/picgray.h"
#include "ui/shellopen.h"
#include "ui/sheetview.h"
#include "ui/tabs.h"
#include "ui/textbox.h"

#include "reaction/forms/formregistry.h"
#include "reaction/handover/hanresfile.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace kovo {

using mSubHanryoku::state;

namespace {

// Runs the handler inside the slot guard.
template <class F>
auto guarded(QWidget* w, F f)
{
    // The signal's arguments are passed on unchanged, so a handler must accept exactly what its
    // signal delivers, such as the unused bool of clicked. Widget and handler are copied into the
    // closure, which lives as long as the connection, so a handler must not capture locals by
    // reference.
    return [w, f](auto&&... args) { ui::guard(w, [&] { f(args...); }); };
}

// Qt sends idClicked for a user's click but not for setChecked, so the click handlers can check
// their own buttons without being called again. The dialog is the context object, which ends the
// connection when it is destroyed.
void onIdClicked(QWidget* w, QButtonGroup* g, std::function<void(int)> f)
{
    QObject::connect(g, &QButtonGroup::idClicked, w, [w, f](int id) { ui::guard(w, [&] { f(id); }); });
}

// Value of a box for a limit-state field: unset when empty or 0.
float seinouValue(const ui::NumberBox& box)
{
    // A typed 0 and an empty box are stored alike as UnsetSingle, so 0 cannot be entered as a
    // value of its own for these fields.
    const auto v = box.value();
    return !v || *v == 0 ? vb::UnsetSingle : float(*v);
}

// Counterpart of seinouValue: an unset field is shown as an empty box instead of the marker
// number.
void showSeinou(ui::NumberBox& box, float value)
{
    if (value == vb::UnsetSingle)
        box.clearValue();
    else
        box.setValue(double(value));
}

} // namespace

// Td' and Tt follow the reduction and the percentage as the calculation
// dialogs compute them, so that the record leaves the settings consistent.
void frmSetting::followReduction()
{
    // The record is brought up to date first because GraspTt takes HoseiAnchor from it. When
    // GraspTt gives no result, G_TL keeps its previous value.
    mSubHanryoku::UpdateHoseiAnchor(w_.Han);
    if (const auto tt = inputview::GraspTt(w_.Han.G_TL_X, w_.Han.HoseiAnchor, state().SIunit))
        w_.Han.G_TL = *tt;
}

// Wires the controls page by page. Most handlers write straight into the working settings w_, so a
// field is current as soon as its control has changed, and any value derived from it has to be
// refreshed in the same handler. Sub-dialogs are reached through optional entries of
// settingDialogs(), tested before each call; most of them edit local copies that are written back
// only when the dialog reports acceptance.
void frmSetting::connectInputs()
{
    // Page 0.
    onIdClicked(this, optHanSyubetu, [this](int i) { optHanSyubetu_Click(i); });
    onIdClicked(this, OptHanType, [this](int i) { OptHanType_Click(i); });
    onIdClicked(this, OptSyousaType, [this](int i) { OptSyousaType_Click(i); });
    // The activated signal comes only from a choice by the user, so filling the list in code does
    // not reach this handler. Index and text are stored together, and the captions are built from
    // the text, so it must be stored before they are refreshed.
    connect(CmbFukituke, &QComboBox::activated, this, guarded(this, [this](int i) {
                w_.Han.FukitukeZaiIndex = int16_t(i);
                w_.Han.FukitukeZai = CmbFukituke->itemText(i);
                SetWakuzaiCaptions(w_.Han.FukitukeZai, w_.Han.Type_Han);
            }));
    // Kinds without a product list, such as 9, 10 and 20, give a null selector and are skipped.
    // The kind is captured by value so that each list reports its own number to productSelected.
    for (int16_t k = 5; k <= 20; ++k)
        if (QComboBox* c = selectorOf(k))
            connect(c, &QComboBox::activated, this, guarded(this, [this, k](int i) { productSelected(k, i); }));
    // The handlers below keep this reference after the method has returned, so the object behind
    // settingDialogs() must outlive the dialog.
    auto& d = settingDialogs();
    // The detail dialog changes only entry 1, the joint; entry 0 holds the product and is set by
    // productSelected.
    connect(CmdPC, &QPushButton::clicked, this, guarded(this, [this, &d](bool) {
                int16_t joint = w_.Han.Type_PC[1];
                if (d.SettingPC && d.SettingPC(this, joint))
                    w_.Han.Type_PC[1] = joint;
            }));
    connect(CmdPUC, &QPushButton::clicked, this, guarded(this, [this, &d](bool) {
                int16_t con = w_.Han.Type_PUC[1], joint = w_.Han.Type_PUC[2];
                if (d.SettingPUC && d.SettingPUC(this, con, joint)) {
                    w_.Han.Type_PUC[1] = con;
                    w_.Han.Type_PUC[2] = joint;
                }
            }));
    // Unlike the neighbouring detail dialogs, this one is handed the working record itself and not
    // a copy, so nothing is written back here and its return value is not looked at.
    connect(CmdKoala, &QPushButton::clicked, this, guarded(this, [this, &d](bool) {
                if (d.SettingKoala)
                    d.SettingKoala(this, w_.Han);
            }));
    connect(CmdAPL, &QPushButton::clicked, this, guarded(this, [this, &d](bool) {
                bool devo = w_.Han.IsAPLSheetDevo;
                if (d.SettingAPL && d.SettingAPL(this, devo))
                    w_.Han.IsAPLSheetDevo = devo;
            }));
    connect(findChild<QPushButton*>(QStringLiteral("CmdKikaku")), &QPushButton::clicked, this,
            guarded(this, [this, &d](bool) {
                if (d.NijiKikaku)
                    d.NijiKikaku(this, w_.Han.Type_Han, w_.Han);
            }));
    connect(findChild<QPushButton*>(QStringLiteral("CmdContact")), &QPushButton::clicked, this,
            guarded(this, [this, &d](bool) {
                if (d.SettingContact)
                    d.SettingContact(this, w_.Han.Type_Han);
            }));
    // A label has no clicked signal, so its mouse release is caught in eventFilter.
    LblHpAddress->installEventFilter(this);

    // Pages 1-6.
    onIdClicked(this, optKouzou1, [this](int i) { optKouzou_Click(i); });
    onIdClicked(this, optKouzou2, [this](int i) { optKouzou_Click(i); });
    onIdClicked(this, optKajuuBuntan1, [this](int i) { optKajuuBuntan12_Click(i); });
    onIdClicked(this, optKajuuBuntan2, [this](int i) { optKajuuBuntan12_Click(i); });
    onIdClicked(this, optTypeLh, [this](int i) { optTypeLh_Click(i); });
    onIdClicked(this, optTypeLw, [this](int i) { optTypeLw_Click(i); });
    onIdClicked(this, optSayouKajuu1, [this](int i) { optSayouKajuu_Click(i); });
    onIdClicked(this, optSayouKajuu2, [this](int i) { optSayouKajuu_Click(i); });
    onIdClicked(this, optKajuuBuntan, [this](int i) { optKajuuBuntan_Click(i); });
    onIdClicked(this, optKM, [this](int i) { optKM_Click(i); });
    onIdClicked(this, optMmax, [this](int i) { optMmax_Click(i); });
    onIdClicked(this, optSmax, [this](int i) { optSmax_Click(i); });
    onIdClicked(this, optSendanOuryoku, [this](int i) { w_.Han.Type_SendanOuryoku = int16_t(i); });
    onIdClicked(this, optSendan, [this](int i) { w_.Han.Type_Sendan = int16_t(i); });
    onIdClicked(this, OptWaType, [this](int i) { OptWaType_Click(i); });
    onIdClicked(this, OptGraspd, [this](int i) {
        w_.Han2.Grasp_dType = int16_t(i);
        ShowGraspDPicture(i);
    });
    connect(imnK, &ui::EntryBox::validate, this, [this](bool* cancel) { ui::guard(this, [&] { imnK_Validate(cancel); }); });
    connect(imnE, &ui::EntryBox::validate, this, [this](bool* cancel) { ui::guard(this, [&] { imnE_Validate(cancel); }); });
    connect(cmdJiban, &QPushButton::clicked, this, guarded(this, [this](bool) { cmdJiban_Click(); }));
    // An emptied box leaves the last stored limit in place, while imnSiji on page 10 turns an
    // empty box into 0. The same holds for imnMmax.
    connect(imnSmax, &ui::NumberBox::changed, this, guarded(this, [this] {
                if (auto v = imnSmax->value())
                    w_.Han.SmaxSyousa = float(*v);
            }));
    connect(imnMmax, &ui::NumberBox::changed, this, guarded(this, [this] {
                if (auto v = imnMmax->value())
                    w_.Han.MmaxSyousa = float(*v);
            }));
    // Switching the correction off only disables the limit option; MmaxHoseiLimit keeps its value
    // and applies again when the correction is switched back on.
    connect(chkMHosei, &QCheckBox::clicked, this, guarded(this, [this](bool on) {
                w_.Han.MmaxHosei = on ? 1 : 0;
                chkMHoseiLimit->setEnabled(on);
            }));
    connect(chkMHoseiLimit, &QCheckBox::clicked, this,
            guarded(this, [this](bool on) { w_.Han.MmaxHoseiLimit = on ? 1 : 0; }));

    // Page 7.
    connect(spdKyoyou, &ui::SheetView::changed, this, guarded(this, [this](int, int) { spdKyoyou_Change(); }));
    connect(cmdKyoyoCon, &QPushButton::clicked, this, guarded(this, [this, &d](bool) {
                std::array<float, 6> s{};
                if (!d.KyoyoCon || !d.KyoyoCon(this, w_.Han.Type_Han, s))
                    return;
                // Sheet columns count from 1 and the array from 0, so s[0] goes to column 1 and
                // s[5] to column 6. A 0 from the dialog is shown as an empty cell.
                for (int c = 1; c <= 6; ++c)
                    kyoyou_.setText(c, 1, s[std::size_t(c - 1)] == 0 ? QString() : vb::CStr(s[std::size_t(c - 1)]));
                // Runs the handler of a manual edit once more after all six cells are filled, so
                // that it sees the complete row.
                spdKyoyou_Change();
            }));

    // Pages 8, 9: limit-state values.
    const std::pair<ui::NumberBox*, float CDataSeinouKeisuu::*> seinouBoxes[] = {
        {imNfck, &CDataSeinouKeisuu::fck},       {imNEc, &CDataSeinouKeisuu::Ec},
        {imNTekkin_fyk, &CDataSeinouKeisuu::fyk}, {imNTekkin_Es, &CDataSeinouKeisuu::Es},
        {imNStirrup_fwyk, &CDataSeinouKeisuu::fwyk}, {imNk1, &CDataSeinouKeisuu::k1},
        {imNk2, &CDataSeinouKeisuu::k2},         {imNEcsd, &CDataSeinouKeisuu::Ecsd},
        {imNSigmaa, &CDataSeinouKeisuu::Sigmaa}};
    for (const auto& [box, field] : seinouBoxes) {
        // Pointer and member are copied into the closure because the table is a local that is gone
        // when the method returns. The loading_ test keeps changes made while the dialog is being
        // filled from overwriting the settings.
        connect(box, &ui::NumberBox::changed, this, guarded(this, [this, box = box, field = field] {
                    if (!loading_)
                        w_.Seinou.*field = seinouValue(*box);
                }));
        connect(box, &ui::EntryBox::keyDown, this,
                guarded(this, [box = box](int key, int) { ui::CommonEvent::ClearNumberOnDelete(*box, int16_t(key)); }));
    }
    // k4 is taken from the box only when TypeWa is 3. For the other types the box is read-only and
    // merely displays a value, which must not be stored as user input.
    connect(imNk4, &ui::NumberBox::changed, this, guarded(this, [this] {
                if (!loading_ && w_.Seinou.TypeWa == 3)
                    w_.Seinou.k4 = seinouValue(*imNk4);
            }));
    connect(imNk4, &ui::EntryBox::keyDown, this, guarded(this, [this](int key, int) {
                if (w_.Seinou.TypeWa == 3)
                    ui::CommonEvent::ClearNumberOnDelete(*imNk4, int16_t(key));
            }));
    // textChanged also fires when code sets the text, so filling the boxes stores the same name
    // again. There is no loading_ test here, unlike the number boxes.
    connect(imTTekkin, &QLineEdit::textChanged, this, [this](const QString& t) { w_.Seinou.Tekkin = t; });
    connect(imTStirrup, &QLineEdit::textChanged, this, [this](const QString& t) { w_.Seinou.Stirrup = t; });
    connect(findChild<QPushButton*>(QStringLiteral("CmdWakuzai")), &QPushButton::clicked, this,
            guarded(this, [this, &d](bool) {
                float fck = 0, ec = 0;
                if (!d.WakuKeisuu || !d.WakuKeisuu(this, fck, ec))
                    return;
                imNfck->setValue(double(fck));
                imNEc->setValue(double(ec));
                // The fields are written after the boxes, so the last write is the dialog's own
                // value and does not depend on what the changed handlers did, which skip storing
                // while loading_ is set.
                w_.Seinou.fck = fck;
                w_.Seinou.Ec = ec;
            }));
    // Button 0 serves the main reinforcement fields and button 1 the stirrup fields. Both use the
    // same steel dialog, but for the stirrups its yield value goes to fwyk and the returned es is
    // not used.
    for (int i = 0; i < 2; ++i)
        connect(findChild<QPushButton*>(QStringLiteral("CmdTekkin_%1").arg(i)), &QPushButton::clicked, this,
                guarded(this, [this, &d, i](bool) {
                    QString name;
                    float fyk = 0, es = 0;
                    if (!d.TekkinKeisuu || !d.TekkinKeisuu(this, name, fyk, es))
                        return;
                    if (i == 0) {
                        imTTekkin->setText(name);
                        imNTekkin_fyk->setValue(double(fyk));
                        imNTekkin_Es->setValue(double(es));
                        w_.Seinou.Tekkin = name;
                        w_.Seinou.fyk = fyk;
                        w_.Seinou.Es = es;
                    } else {
                        imTStirrup->setText(name);
                        imNStirrup_fwyk->setValue(double(fyk));
                        w_.Seinou.Stirrup = name;
                        w_.Seinou.fwyk = fyk;
                    }
                }));
    connect(findChild<QPushButton*>(QStringLiteral("CmdAnzenKeisuu")), &QPushButton::clicked, this,
            guarded(this, [this](bool) { CmdAnzenKeisuu_Click(); }));
    connect(SprdAnzenKeisuu, &ui::SheetView::changed, this,
            guarded(this, [this](int c, int r) { SprdAnzenKeisuu_Change(c, r); }));

    // Page 10.
    connect(chkHosei, &QCheckBox::clicked, this, guarded(this, [this](bool on) {
                w_.Han.Hosei = on ? 1 : 0;
                EnableHoseiInputs(on);
                followReduction();
            }));
    // Box 0 edits Hosei_H and box 1 Hosei_V. An empty box leaves the stored factor as it was, and
    // the derived values are then recomputed from that factor.
    for (int i = 0; i < 2; ++i)
        connect(imnHosei[std::size_t(i)], &ui::NumberBox::changed, this, guarded(this, [this, i] {
                    if (auto v = imnHosei[std::size_t(i)]->value())
                        (i == 0 ? w_.Han.Hosei_H : w_.Han.Hosei_V) = float(*v);
                    followReduction();
                }));
    connect(ChkSiji, &QCheckBox::clicked, this, guarded(this, [this](bool on) {
                w_.Han.IsSiji = on;
                EnableSijiInputs(on);
            }));
    // Empty, zero and negative input all end as 0, so Siji is never negative after an edit here.
    connect(imnSiji, &ui::NumberBox::changed, this, guarded(this, [this] {
                const auto v = imnSiji->value();
                w_.Han.Siji = v && *v > 0 ? float(*v) : 0.0f;
            }));
    connect(imnSiji, &ui::EntryBox::keyDown, this,
            guarded(this, [this](int key, int) { ui::CommonEvent::ClearNumberOnDelete(*imnSiji, int16_t(key)); }));
    connect(cmdKyoyoJi, &QPushButton::clicked, this, guarded(this, [this, &d](bool) {
                double qa = 0;
                if (d.KyoyoJi && d.KyoyoJi(this, qa))
                    imnSiji->setValue(qa);
            }));

    // Page 11.
    connect(imNGraspc, &ui::NumberBox::changed, this, guarded(this, [this] {
                const auto v = imNGraspc->value();
                w_.Han2.Grasp_c = v ? *v : vb::UnsetDouble;
            }));
    connect(imNGraspc, &ui::EntryBox::keyDown, this,
            guarded(this, [this](int key, int) { ui::CommonEvent::ClearNumberOnDelete(*imNGraspc, int16_t(key)); }));
    // An empty box counts as 0 percent. G_TL depends on this percentage and is recomputed at once.
    connect(txtG1_5, &ui::NumberBox::changed, this, guarded(this, [this] {
                const auto v = txtG1_5->value();
                w_.Han.G_TL_X = v ? vb::CInt(*v) : int16_t(0);
                followReduction();
            }));
    // A typed 0 means no value: the record gets 0 and the box is emptied. Clearing is done only
    // while the box still holds a value, so a change signalled by the clearing itself ends here
    // instead of starting another round.
    connect(imnG1_8, &ui::NumberBox::changed, this, guarded(this, [this] {
                const auto v = imnG1_8->value();
                if (v && *v != 0) {
                    w_.Han.G_Jiban = float(*v);
                } else {
                    w_.Han.G_Jiban = 0;
                    if (v)
                        imnG1_8->clearValue();
                }
            }));
    connect(imnG1_8, &ui::EntryBox::keyDown, this,
            guarded(this, [this](int key, int) { ui::CommonEvent::ClearNumberOnDelete(*imnG1_8, int16_t(key)); }));
    connect(spdGrasp, &ui::SheetView::changed, this, guarded(this, [this](int, int) { spdGrasp_Change(); }));
    connect(findChild<QPushButton*>(QStringLiteral("cmdG1_8")), &QPushButton::clicked, this,
            guarded(this, [this](bool) { cmdG1_8_Click(); }));

    // Page 12.
    connect(ChkZabuton, &QCheckBox::clicked, this, guarded(this, [this](bool on) {
                w_.Uragome.IsUragome = on;
                EnableUragomeInputs(on);
            }));
    // The inputs are refreshed with the current IsUragome flag, so choosing a price type does not
    // enable them while the back-filling option is off.
    onIdClicked(this, OptZabutonTanka, [this](int i) {
        w_.Uragome.TankaType = int16_t(i);
        EnableUragomeInputs(w_.Uragome.IsUragome);
    });
    connect(CmbMortarHIndex, &QComboBox::activated, this,
            guarded(this, [this](int i) { w_.Uragome.RegMortarHIndex = int16_t(i); }));
    // Empty is stored as UnsetInteger, and a typed 0 remains a valid 0. The same applies to
    // imNMortarH below.
    connect(imNRitu, &ui::NumberBox::changed, this, guarded(this, [this] {
                const auto v = imNRitu->value();
                w_.Uragome.Ritu = v ? vb::CInt(*v) : vb::UnsetInteger;
            }));
    connect(imNMortarH, &ui::NumberBox::changed, this, guarded(this, [this] {
                const auto v = imNMortarH->value();
                w_.Uragome.MortarH = v ? vb::CInt(*v) : vb::UnsetInteger;
            }));
    for (ui::NumberBox* box : {imNRitu, imNMortarH})
        connect(box, &ui::EntryBox::keyDown, this,
                guarded(this, [box](int key, int) { ui::CommonEvent::ClearNumberOnDelete(*box, int16_t(key)); }));
    connect(ChkAddPlate, &QCheckBox::clicked, this, guarded(this, [this](bool on) {
                w_.Uragome.IsAddPlate = on;
                EnableUragomeThickness(on);
            }));
    // As with the price type, the stored IsAddPlate flag decides whether the thickness inputs
    // open; the option itself only selects among them.
    onIdClicked(this, OptAddType, [this](int i) {
        w_.Uragome.MortarHType = int16_t(i);
        EnableUragomeThickness(w_.Uragome.IsAddPlate);
    });
    connect(CmdTanka, &QPushButton::clicked, this, guarded(this, [this](bool) {
                int16_t index = setting::GetUragomeProductIndex(w_.Han);
                mSubHanryoku::ShowUragomeTanka(index);
            }));
    connect(CmdSekouryou, &QPushButton::clicked, this, guarded(this, [this](bool) {
                int16_t index = setting::GetUragomeProductIndex(w_.Han);
                mSubHanryoku::ShowUragomeSekouryou(index);
            }));
    connect(VmFlatBtnZabuton, &QPushButton::clicked, this, guarded(this, [this](bool) {
                ui::DlgUragomeTanka dlg(this);
                ui::showModal(dlg, formRegistry());
            }));
    connect(SprdSet, &ui::SheetView::leaveCell, this,
            [this](int, int, int, int, bool*) { ui::guard(this, [this] { SprdSet_LeaveCell(); }); });
    connect(SprdSet, &ui::SheetView::keyDown, this,
            guarded(this, [this](int key, int) { ui::CommonControl::SpreadDeleteKey(*SprdSet, int16_t(key)); }));
    // Page 12 is refreshed each time it comes to the front, so that it can take in a product
    // chosen on page 0 since the last visit. The fixed index works because pages are hidden and
    // not removed.
    connect(SSTab1, &QTabWidget::currentChanged, this, guarded(this, [this](int index) {
                if (index == 12)
                    ShowUragomeProductNote();
            }));
}

// Gives pictures and the address label the behaviour of buttons. Handled releases return true and
// go no further; every other event falls through to QDialog, which needs it for normal operation.
bool frmSetting::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        // The position in PicKouzou is the option number passed on, so the array order must match
        // the option ids.
        for (int i = 0; i < 4; ++i)
            if (watched == PicKouzou[std::size_t(i)]) {
                ui::guard(this, [this, i] { PicKouzou_Click(i); });
                return true;
            }
        if (watched == LblHpAddress) {
            // Only a web address is opened.
            if (setting::IsWebAddress(hpAddress_))
                ui::ShellOpenOrSay(hpAddress_);
            // The release counts as handled even when the address was not opened.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Puts the reduction inputs and their pictures into the enabled or greyed state. It only changes
// the display; the caller stores the flag in the record.
void frmSetting::EnableHoseiInputs(bool flag)
{
    // EnableInput takes a VB style Boolean, where -1 is true and 0 is false.
    for (ui::NumberBox* box : imnHosei)
        ui::EnableInput(*box, flag ? -1 : 0);
    static const char* const names[2] = {"Yoko.svg", "Suihei.svg"};
    for (int i = 0; i < 2; ++i) {
        // The picture is loaded again on every call, so greying starts from the coloured original
        // and enabling brings the colours back.
        QPixmap pic = picture(QString::fromLatin1(names[i]));
        PicHosei[std::size_t(i)]->setEnabled(flag);
        PicHosei[std::size_t(i)]->setPixmap(ui::SetPicGray(pic, ui::GreySource(), flag));
        PicHosei[std::size_t(i)]->setProperty("greyed", !flag);
    }
    for (QLabel* l : lblHosei)
        l->setEnabled(flag);
}

void frmSetting::EnableSijiInputs(bool flag)
{
    for (QLabel* l : lblSiji)
        l->setEnabled(flag);
    imnSiji->setEnabled(flag);
    ui::setBackColor(*imnSiji, flag ? ui::rgb(255, 255, 255) : ui::ButtonFace);
    cmdKyoyoJi->setEnabled(flag);
}

// Rebuilds the whole factor sheet from one object. Unset factors are left as empty cells, so
// nothing from a previously shown set remains.
void frmSetting::FillAnzenKeisuuGrid(const CDataGammaKeisuu& gamma)
{
    // The cleared block also contains fixed label cells in columns 2 and 3, which is why the
    // labels have to be written again right afterwards.
    anzen_.clearBlock({1, 1, 7, 5});
    SetAnzenKeisuuLabels();
    for (const auto& [cell, ref] : setting::FactorCells()) {
        const float v = setting::ReadFactor(gamma, ref);
        if (v != vb::UnsetSingle)
            anzen_.setText(cell.first, cell.second, vb::CStr(v));
    }
}

// Fills the boxes of pages 8 and 9 from the settings, the reverse of the changed handlers wired in
// connectInputs. Callers are expected to hold loading_ set if those handlers must not store while
// the boxes are being filled.
void frmSetting::FillSeinouInputs()
{
    const CDataSeinouKeisuu& s = w_.Seinou;
    // The factor object may be absent; the sheet then stays as it is.
    if (s.GammaKeisuu)
        FillAnzenKeisuuGrid(*s.GammaKeisuu);
    showSeinou(*imNfck, s.fck);
    showSeinou(*imNEc, s.Ec);
    imTTekkin->setText(s.Tekkin);
    showSeinou(*imNTekkin_fyk, s.fyk);
    showSeinou(*imNTekkin_Es, s.Es);
    imTStirrup->setText(s.Stirrup);
    showSeinou(*imNStirrup_fwyk, s.fwyk);
    showSeinou(*imNk1, s.k1);
    showSeinou(*imNk2, s.k2);
    showSeinou(*imNEcsd, s.Ecsd);
    if (s.TypeWa != vb::UnsetInteger)
        OptWaType_Click(s.TypeWa);
    // Only TypeWa 3 lets the user give k4. The same condition guards storing and the Delete key in
    // connectInputs, so the three places must be changed together.
    const bool given = s.TypeWa == 3;
    imNk4->setReadOnly(!given);
    ui::setBackColor(*imNk4, given ? ui::rgb(255, 255, 255) : 0xDFFFFFu);
    ShowK4();
    showSeinou(*imNSigmaa, s.Sigmaa);
}

// Lets the user pick a reference set of partial factors. The dialog fills a new object, so
// cancelling leaves both the sheet and the stored factors untouched.
void frmSetting::CmdAnzenKeisuu_Click()
{
    auto& d = settingDialogs();
    if (!d.AnzenKeisuu)
        return;
    const QString name = mSubHanryoku::GetWakuzaiName(w_.Han.Type_Han, w_.Han.FukitukeZai);
    auto fresh = std::make_shared<CDataGammaKeisuu>();
    // A fresh object has every factor set by its defaults; the reference
    // dialog fills it from the chosen set, so it starts all unset.
    for (const auto& [cell, ref] : setting::FactorCells())
        setting::StoreFactor(*fresh, ref, vb::UnsetSingle);
    if (!d.AnzenKeisuu(this, name, *fresh))
        return;
    FillAnzenKeisuuGrid(*fresh);
    // The pointer is replaced and the old object is not edited, so any other holder of the old one
    // keeps its factors.
    w_.Seinou.GammaKeisuu = fresh;
}

// Checks the typed text against the limits of the box. An empty entry passes without changing the
// record; a value out of range sets cancel and also leaves the record alone, so Jiban only ever
// receives a value within the limits from here.
void frmSetting::imnK_Validate(bool* cancel)
{
    const QString text = imnK->text().trimmed();
    if (text.isEmpty())
        return;
    const double v = vb::Val(text);
    if (v < imnK->minValue() || v > imnK->maxValue()) {
        *cancel = true;
        return;
    }
    typHanInf& h = w_.Han;
    h.Jiban = float(v);
    // A coefficient typed by hand has no calculation behind it.
    h.J_Av = h.J_Bv = h.J_Eo = h.J_Alfa = h.J_Kvo = 0;
}

// Same checks as imnK_Validate, but HariDan has no calculation parameters that would have to be
// reset with it.
void frmSetting::imnE_Validate(bool* cancel)
{
    const QString text = imnE->text().trimmed();
    if (text.isEmpty())
        return;
    const double v = vb::Val(text);
    if (v < imnE->minValue() || v > imnE->maxValue()) {
        *cancel = true;
        return;
    }
    w_.Han.HariDan = float(v);
}

// Computes the ground reaction coefficient in a sub-dialog and stores its five parameters together
// with the result, so that the calculation can be reopened with the same input. imnK_Validate sets
// the parameters to 0 again when a coefficient is typed.
void frmSetting::cmdJiban_Click()
{
    auto& d = settingDialogs();
    if (!d.JibanKeisuu)
        return;
    typHanInf& h = w_.Han;
    // The order of these five values is shared with the dialog and with the assignments below; a
    // change in one place must be made in all. The dialog works on a copy, so SavedJibanParams
    // keeps the values from before the call.
    w_.SavedJibanParams = {h.J_Av, h.J_Bv, h.J_Eo, h.J_Alfa, h.J_Kvo};
    std::array<double, 5> params = w_.SavedJibanParams;
    double k = 0;
    if (!d.JibanKeisuu(this, params, k))
        return;
    h.J_Av = float(params[0]);
    h.J_Bv = float(params[1]);
    h.J_Eo = float(params[2]);
    h.J_Alfa = float(params[3]);
    h.J_Kvo = float(params[4]);
    h.Jiban = float(k);
    if (k != 0)
        ui::SetNumberBoxValue(*imnK, std::optional<double>(k));
}

// Supplies default steel stresses for GRASP. Only entries that are still 0 are filled: if the
// table gives 140 and 80 while the record holds 0 and 90, the result is 140 and 90.
void frmSetting::FillGraspSteelStress()
{
    // If the table cannot be used, both defaults stay 0, and so do entries that were 0 before.
    grid::SheetModel table;
    float sigma = 0, tau = 0;
    // A file the steel table's reader would refuse gives no values here either.
    if (table.load(state().DataPath + QStringLiteral("KozaiSS400.dat"))
        && basKikaku::StoredValueRefusal(table, basKikaku::Schema(basKikaku::TableId::KozaiSS400)).isEmpty()) {
        sigma = float(vb::Val(table.text(2, 1)));
        tau = float(vb::Val(table.text(2, 2)));
    }
    if (w_.Han.G_Ouryokudo[1] == 0)
        w_.Han.G_Ouryokudo[1] = sigma;
    if (w_.Han.G_Ouryokudo[2] == 0)
        w_.Han.G_Ouryokudo[2] = tau;
    grasp_.setText(1, 1, vb::CStr(w_.Han.G_Ouryokudo[1]));
    grasp_.setText(1, 2, vb::CStr(w_.Han.G_Ouryokudo[2]));
}

void frmSetting::ShowGraspDPicture(int index)
{
    // Option ids start at 0 and picture files at 1, so index 0 shows GraspD1.svg.
    const QString name = QStringLiteral("GraspD%1.svg").arg(index + 1);
    PicGRASP->setProperty("pictureName", name);
    PicGRASP->setPixmap(picture(name));
}

QPixmap frmSetting::picture(const QString& name) const
{
    QPixmap pic(setting::PictureFile(state().DataPath, name));
    return pic; // a missing picture leaves the box empty
}

} // namespace kovo
