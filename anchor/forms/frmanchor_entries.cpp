// frmAnchor: the entry boxes, option groups and check boxes outside the
// tendon list, and the layout that follows the record's choices. Every
// accepted entry and every click goes into the kept record at once; the rules
// of the boxes are the core's (anchorsetting.h).

#include "anchor/forms/frmanchor.h"

#include "anchor/entry/anchorhelpers.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/forms/cdlgs31.h"
#include "anchor/forms/cdlgs32.h"
#include "anchor/forms/cdlgs33.h"
#include "anchor/forms/formregistry.h"
#include "ui/commoncontrol.h"
#include "ui/frmhosokusakukou.h"
#include "ui/tabs.h"
#include "ui/textbox.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QFocusEvent>

namespace lumo {

using basAnchor::SettingBox;

namespace {

std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

// Enabled with a white back, or disabled with the button-face back.
void enableBox(QWidget* w, bool on)
{
    if (w)
        ui::CommonControl::EnableControl(on ? -1 : 0, *w);
}

} // namespace

QLineEdit* frmAnchor::box(SettingBox b) const
{
    const auto it = boxes_.find(b);
    return it == boxes_.end() ? nullptr : it->second;
}

void frmAnchor::setBoxText(SettingBox b, const QString& text)
{
    if (QLineEdit* w = box(b))
        w->setText(text);
}

// ---------------------------------------------------------------------------
// Layout by record value
// ---------------------------------------------------------------------------

void frmAnchor::ShowDesignConditions(int kind)
{
    if (kind == 1) {
        fra013->setVisible(true);
        for (SettingBox b : {SettingBox::IncLow, SettingBox::IncUpp, SettingBox::IncInt, SettingBox::Sakukou})
            setBoxText(b, basAnchor::SettingBoxText(b, rec(), unit()));
        const int type = rec().intHSakukouType == 1 ? 1 : 0;
        OptSakukou[at(type)]->setChecked(true);
        onSakukouTypeClicked(rec().intHSakukouType);
        SSTabAnchor->setTabHidden(1, true);
    } else if (kind == 0) {
        fra013->setVisible(false);
        SSTabAnchor->setTabHidden(1, false);
    }
}

void frmAnchor::ShowStandardDependent(int standard)
{
    if (standard != 0 && standard != 1)
        return;
    const bool ground = standard == 0;
    fra041[0]->setVisible(ground);
    fra041[1]->setVisible(!ground);
    if (ground && rec().bytTensType <= 2)
        opt041[rec().bytTensType]->setChecked(true);

    auto showRow = [this](int i, bool on) {
        lbl051[at(i)]->setVisible(on);
        lbl052[at(i)]->setVisible(on);
        cmdEx[at(i)]->setVisible(on);
    };
    const SettingBox rows[] = {SettingBox::ResFri, SettingBox::StrsFri, SettingBox::DSafetyFac};
    const bool shown[] = {ground, !ground, ground};
    for (int i = 0; i < 3; ++i) {
        showRow(i, shown[i]);
        box(rows[i])->setVisible(shown[i]);
        setBoxText(rows[i], shown[i] ? basAnchor::SettingBoxText(rows[i], rec(), unit()) : QString());
    }
    setBoxText(SettingBox::RndUnit, basAnchor::SettingBoxText(SettingBox::RndUnit, rec(), unit()));
}

void frmAnchor::ShowPFsEntry(int formula)
{
    const bool on = formula == 0;
    lbl031->setEnabled(on);
    enableBox(box(SettingBox::PSafetyFac), on);
    if (on && rec().sngPSafetyFac > 0)
        setBoxText(SettingBox::PSafetyFac, basAnchor::SettingBoxText(SettingBox::PSafetyFac, rec(), unit()));
}

void frmAnchor::ShowClampEntry(int clamp)
{
    const bool on = clamp == 1;
    opt032[0]->setEnabled(on);
    opt032[1]->setEnabled(on);
    if (!on) {
        enableBox(box(SettingBox::TanPhi), false);
        enableBox(box(SettingBox::Phi), false);
        return;
    }
    enableBox(box(SettingBox::TanPhi), opt032[0]->isChecked());
    enableBox(box(SettingBox::Phi), opt032[1]->isChecked());
    SelectFrictionEntry(rec().bytAngType);
}

void frmAnchor::SelectFrictionEntry(int kind)
{
    if (kind != 0 && kind != 1)
        return;
    const bool was = filling_;
    filling_ = true;
    opt032[at(kind)]->setChecked(true);
    filling_ = was;
    enableBox(box(SettingBox::TanPhi), kind == 0);
    enableBox(box(SettingBox::Phi), kind == 1);
}

// ---------------------------------------------------------------------------
// Entry boxes
// ---------------------------------------------------------------------------

void frmAnchor::onBoxValidate(SettingBox b, bool* cancel, std::optional<QString> entered)
{
    QLineEdit* w = box(b);
    if (!w)
        return;
    const basAnchor::BoxLeave r = basAnchor::LeaveSettingBox(b, entered ? *entered : w->text(), rec(), unit());
    if (!r.accepted && (b == SettingBox::HorForce || b == SettingBox::HorInterval)) {
        // The horizontal boxes store what they show as it is typed: a refusal
        // puts back the value the box held before the edit.
        const QString before = editStart_.count(b) ? editStart_[b] : QString();
        basAnchor::ChangeHorizontalBox(b, before, rec());
        setBoxText(b, before);
        return;
    }
    setBoxText(b, r.text);
    if (r.partnerChanged) {
        const SettingBox partner = b == SettingBox::Phi ? SettingBox::TanPhi : SettingBox::Phi;
        setBoxText(partner, r.partnerText);
    }
    if (r.keepFocus && cancel)
        *cancel = true;
}

// The force boxes store what they show as it is typed. Keys and pastes are
// held to their rule, so a text that is no number yet ("." or nothing) is
// the start of one: it stores 0 and stays as typed.
void frmAnchor::onHorizontalChanged(SettingBox b)
{
    if (QLineEdit* w = box(b))
        basAnchor::ChangeHorizontalBox(b, w->text(), rec());
}

// ---------------------------------------------------------------------------
// Options and check boxes
// ---------------------------------------------------------------------------

void frmAnchor::onStandardClicked(int index)
{
    ShowStandardDependent(index);
    rec().bytAssType = static_cast<uint8_t>(index);
    // The rounding unit box shows the element of the new standard.
    setBoxText(SettingBox::RndUnit, basAnchor::SettingBoxText(SettingBox::RndUnit, rec(), unit()));
}

void frmAnchor::onTensileClicked(int index)
{
    rec().bytTensType = static_cast<uint8_t>(index);
}

void frmAnchor::onFormulaClicked(int index)
{
    ShowPFsEntry(index);
    rec().bytCalType = static_cast<uint8_t>(index);
}

void frmAnchor::onEffectClicked(int index)
{
    const int value = chkEff[at(index)]->isChecked() ? 1 : 0;
    if (index == 0) {
        rec().bytEffPul = static_cast<uint8_t>(value);
        // At least one anchor function stays chosen.
        if (value == 0) {
            chkEff[1]->setChecked(true);
            onEffectClicked(1);
        }
        return;
    }
    ShowClampEntry(value);
    rec().bytEffClamp = static_cast<uint8_t>(value);
    if (value == 0) {
        chkEff[0]->setChecked(true);
        onEffectClicked(0);
    }
}

void frmAnchor::onFrictionKindClicked(int index)
{
    SelectFrictionEntry(index);
    rec().bytAngType = static_cast<uint8_t>(index);
    enableBox(box(SettingBox::TanPhi), opt032[0]->isChecked());
    enableBox(box(SettingBox::Phi), opt032[1]->isChecked());
}

void frmAnchor::onSakukouTypeClicked(int index)
{
    rec().intHSakukouType = static_cast<int16_t>(index);
    const bool fixed = index == 1;
    enableBox(box(SettingBox::Sakukou), fixed);
    enableBox(CmdFai, fixed);
    LblSakukou->setEnabled(fixed);
}

void frmAnchor::onDodomeUnitClicked(int index)
{
    rec().usrHor[0].bytHorUnit = static_cast<uint8_t>(index);
    // A force per anchor needs no spacing, unless the maintenance work keeps
    // it in use for the earth-retaining force.
    const EntryState& e = state().entry;
    const bool spacing = index != 1 || (e.IsIjikanri && e.DodomeSuihei);
    for (int i = 4; i <= 6; ++i)
        lblDodome[at(i)]->setEnabled(spacing);
    enableBox(imNumDodome[1], spacing);
    lblDodome[3]->setText(QLatin1Char('(') + optDodome[at(index)]->text() + QLatin1Char(')'));
}

void frmAnchor::onReferenceDiameter()
{
    int32_t diameter = 0;
    if (ui::frmHosokuSakukou::ShowForm(diameter, &formRegistry(), this) == 0)
        return;
    rec().intHSakukou = static_cast<int16_t>(diameter);
    setBoxText(SettingBox::Sakukou, QString::number(diameter));
}

// The criteria tables in picking mode: 0 the skin friction (imTxt051), 1 the
// guideline's allowable friction stress (imTxt052), 2 the design safety
// factor (imTxt053). The table stores the value it hands over in the record;
// its box shows the text the table gives.
void frmAnchor::onCriteriaReference(int index)
{
    state().pintCallMode = 1;
    QString text;
    switch (index) {
    case 0:
        if (cdlgS31::ShowForm(this, &text))
            setBoxText(SettingBox::ResFri, text);
        break;
    case 1:
        if (cdlgS32::ShowForm(this, &text))
            setBoxText(SettingBox::StrsFri, text);
        break;
    case 2:
        if (cdlgS33::ShowForm(this, &text))
            setBoxText(SettingBox::DSafetyFac, text);
        break;
    default:
        break;
    }
}

bool frmAnchor::eventFilter(QObject* watched, QEvent* event)
{
    // A horizontal box taken for editing: what it held before, for a refusal
    // to put back (not when the focus only comes back from a message).
    if (event->type() == QEvent::FocusIn
        && static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason) {
        for (SettingBox b : {SettingBox::HorForce, SettingBox::HorInterval})
            if (watched == box(b))
                editStart_[b] = box(b)->text();
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < 4; ++i) {
            if (watched == lbl030[at(i)] && lbl030[at(i)]->isEnabled()) {
                opt031[i < 2 ? 0 : 1]->setChecked(true);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace lumo
