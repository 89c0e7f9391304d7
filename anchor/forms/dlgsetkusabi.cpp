/*
 * Edits how the ground reaction coefficient k of a wedge anchor is obtained, by formula or as a
 * test value, and shows the friction strength τw that follows from it. ShowForm creates the
 * dialog, setValues loads it, and the modal run ends in onOK or a cancel. The option buttons
 * change kType_ and the entry box changes k_; both then call refreshTauW, which works from these
 * fields and not from the widgets. A missing k is carried as vb::UnsetSingle throughout.
 */
#include "anchor/forms/dlgsetkusabi.h"

#include "anchor/calc/calcround.h"
#include "anchor/calc/detailrules.h"
#include "anchor/entry/anchorhelpers.h"
#include "anchor/forms/detaildialogshape.h"
#include "anchor/forms/detailentrybox.h"
#include "anchor/forms/formregistry.h"
#include "common/vb/vbnum.h"
#include "platform/msg/messagebox.h"
#include "ui/commoncontrol.h"
#include "ui/guard.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lumo {

namespace {

// A typed k may run from 0.01 to 9999.99 N/cm3 and is shown with two decimals.
const basAnchor::DetailEntryRule kK{QStringLiteral("地盤反力係数"), 0.01f, 9999.99f, QStringLiteral("0.00")};

// Constants of the method, as the calculation uses them.
constexpr float kCorrection = 2.0f;     // a
// This and the neighbouring constants only fill labels in this dialog. refreshTauW does not pass
// them to the calculation, so a change here alters the display but not τw.
constexpr float kDisplacement = 0.375f; // r, cm
constexpr float kLaLowest = 1.0f;       // m
constexpr float kLaHighest = 3.0f;      // m
constexpr float kLaRounding = 0.2f;     // m

// Makes a boxed, right-aligned field for a value the user can read but not edit. The parent owns
// the label.
QLabel* valueLabel(const char* name, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setAutoFillBackground(true);
    l->setStyleSheet(QStringLiteral("background-color: #FFFFC0; border: 1px solid #808080; padding: 1px 4px;"));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(70);
    return l;
}

QString fmt(float value, const char* pattern)
{
    return basAnchor::FormatAlign(value, QString::fromLatin1(pattern), 0, 0);
}

// Exact comparison works because the marker is assigned as it is and never computed in this
// dialog.
bool isUnset(float k)
{
    return k == vb::UnsetSingle;
}

} // namespace

DlgSetKUSABI::DlgSetKUSABI(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("DlgSetKUSABI"));
    shapeDetailDialog(*this, QStringLiteral("詳細設定-（くさび型アンカー）"));
    auto* layout = new QVBoxLayout(this);

    auto* friction = new QGroupBox(QStringLiteral("摩擦強度 (τw)"), this);
    auto* fg = new QGridLayout(friction);
    Lbla = valueLabel("Lbla", friction);
    lblr = valueLabel("lblr", friction);
    fg->addWidget(new QLabel(QStringLiteral("修正係数"), friction), 0, 0);
    fg->addWidget(new QLabel(QStringLiteral("a  ＝"), friction), 0, 1);
    fg->addWidget(Lbla, 0, 2);
    fg->addWidget(new QLabel(QStringLiteral("拘束具によってもたらされる最大有効地盤変位量"), friction), 1, 0);
    fg->addWidget(new QLabel(QStringLiteral("r  ＝"), friction), 1, 1);
    fg->addWidget(lblr, 1, 2);
    fg->addWidget(new QLabel(QStringLiteral("(cm)"), friction), 1, 3);

    auto* kFrame = new QGroupBox(QStringLiteral("地盤反力係数 (k)"), friction);
    auto* kg = new QGridLayout(kFrame);
    OptkType[0] = new QRadioButton(QStringLiteral("推定式から算出 "), kFrame);
    OptkType[1] = new QRadioButton(QStringLiteral("試験値を用いる"), kFrame);
    // The button ids 0 and 1 are the k types themselves, so the clicked id can go straight to
    // onOption.
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        OptkType[size_t(i)]->setObjectName(QStringLiteral("OptkType(%1)").arg(i));
        group->addButton(OptkType[size_t(i)], i);
    }
    lblk[0] = new QLabel(QStringLiteral("k  ＝"), kFrame);
    lblk[1] = new QLabel(QStringLiteral("(N/cm3)"), kFrame);
    lblk[2] = new QLabel(QStringLiteral("k  ＝   253.95・Ln(qu)＋508.38"), kFrame);
    for (int i = 0; i < 3; ++i)
        lblk[size_t(i)]->setObjectName(QStringLiteral("lblk(%1)").arg(i));
    imTk = new DetailEntryBox(kK, kFrame);
    imTk->setObjectName(QStringLiteral("imTk"));
    imTk->setFixedWidth(90);
    kg->addWidget(OptkType[0], 0, 0);
    kg->addWidget(lblk[2], 0, 1, 1, 3);
    kg->addWidget(OptkType[1], 1, 0);
    kg->addWidget(lblk[0], 1, 1);
    kg->addWidget(imTk, 1, 2);
    kg->addWidget(lblk[1], 1, 3);
    kg->setColumnStretch(4, 1);
    fg->addWidget(kFrame, 2, 0, 1, 4);

    lblTau = valueLabel("lblTau", friction);
    lbltauw = valueLabel("lbltauw", friction);
    fg->addWidget(new QLabel(QStringLiteral("アンカー体周面摩擦抵抗"), friction), 3, 0);
    fg->addWidget(new QLabel(QStringLiteral("τ　 ＝"), friction), 3, 1);
    fg->addWidget(lblTau, 3, 2);
    lblTauUnit = new QLabel(friction);
    lblTauUnit->setObjectName(QStringLiteral("lblTauUnit"));
    fg->addWidget(lblTauUnit, 3, 3);
    fg->addWidget(new QLabel(QStringLiteral("くさび拘束具における摩擦強度（換算値）"), friction), 4, 0);
    fg->addWidget(new QLabel(QStringLiteral("τw ＝"), friction), 4, 1);
    fg->addWidget(lbltauw, 4, 2);
    fg->addWidget(new QLabel(QStringLiteral("(N/mm2)"), friction), 4, 3);
    layout->addWidget(friction);

    auto* la = new QGroupBox(QStringLiteral("アンカー体拘束具長 (la)"), this);
    auto* lg = new QGridLayout(la);
    LblLimit[0] = valueLabel("LblLimit(0)", la);
    LblLimit[1] = valueLabel("LblLimit(1)", la);
    LblMarume = valueLabel("LblMarume", la);
    lg->addWidget(new QLabel(QStringLiteral("制限値"), la), 0, 0);
    lg->addWidget(LblLimit[0], 0, 1);
    lg->addWidget(new QLabel(QStringLiteral("(m)   ≦ la ≦"), la), 0, 2);
    lg->addWidget(LblLimit[1], 0, 3);
    lg->addWidget(new QLabel(QStringLiteral("(m)"), la), 0, 4);
    lg->addWidget(new QLabel(QStringLiteral("丸め単位 "), la), 1, 0);
    lg->addWidget(LblMarume, 1, 1);
    lg->addWidget(new QLabel(QStringLiteral("(m)"), la), 1, 2);
    lg->addWidget(new QLabel(QStringLiteral("※くさび型アンカーでは、アンカー体拘束具長 la を丸めます。"), la), 2, 0, 1, 6);
    lg->addWidget(new QLabel(QStringLiteral("アンカー体長の丸め単位は使用しません。"), la), 3, 0, 1, 6);
    lg->setColumnStretch(5, 1);
    layout->addWidget(la);

    const DetailButtons buttons = addDetailButtons(*this, *layout);

    // An entry left without a value sets k_ to the unset marker, which blanks τw as long as the
    // test value is chosen.
    imTk->setOnLeft([this](const basAnchor::DetailEntryLeave& r) {
        k_ = r.value ? *r.value : vb::UnsetSingle;
        refreshTauW();
    });
    // idClicked reports clicks by the user but not setChecked, which is why setValues calls
    // onOption itself.
    connect(group, &QButtonGroup::idClicked, this, [this](int id) { ui::guard(this, [this, id] { onOption(id); }); });
    connect(buttons.ok, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onOK(); }); });
}

void DlgSetKUSABI::setValues(uint8_t kType, float k, float tau, int unit)
{
    // The fields are stored before onOption is called below, because it already computes τw from
    // them.
    kType_ = kType;
    k_ = k;
    tau_ = tau;
    unit_ = unit;
    // Anything but 0 counts as a test value. A kType of 2, for example, selects the second option,
    // and onOption then stores 1 in kType_.
    const int index = kType == 0 ? 0 : 1;
    OptkType[size_t(index)]->setChecked(true);
    onOption(index);
    // The unset marker appears as an empty box, not as its number.
    imTk->showText(isUnset(k) ? QString() : fmt(k, "0.00"));
    Lbla->setText(fmt(kCorrection, "0.0"));
    lblr->setText(fmt(kDisplacement, "0.000"));
    LblLimit[0]->setText(fmt(kLaLowest, "0.0"));
    LblLimit[1]->setText(fmt(kLaHighest, "0.0"));
    LblMarume->setText(fmt(kLaRounding, "0.0"));
    // A skin friction of zero or less counts as not given and is left blank, as τw is in
    // refreshTauW.
    lblTau->setText(tau > 0 ? fmt(tau, "0.00") : QString());
    lblTauUnit->setText(basAnchor::StressUnitCaption(unit));
    refreshTauW();
    fixDetailDialogSize(*this);
}

void DlgSetKUSABI::onOption(int index)
{
    kType_ = static_cast<uint8_t>(index);
    const bool test = index == 1;
    // The truth value follows the -1 for True convention that ShowForm also returns. The entry and
    // its captions are active only for the test value, the formula text only for the estimate.
    ui::CommonControl::EnableControl(test ? -1 : 0, *imTk);
    lblk[0]->setEnabled(test);
    lblk[1]->setEnabled(test);
    lblk[2]->setEnabled(!test);
    refreshTauW();
}

// τw needs a positive skin friction and, for the test value, a k that is set. With the formula an
// unset k does not stop the result. τ is first brought to N/mm2, the unit that τw is labelled
// with, whatever unit τ itself is shown in.
void DlgSetKUSABI::refreshTauW()
{
    if (tau_ > 0 && !(kType_ == 1 && isUnset(k_)))
        lbltauw->setText(fmt(basCal::KusabiFrictionStrength(kType_, k_, basCal::StressInNmm2(tau_, unit_ != 0)), "0.00"));
    else
        lbltauw->clear();
}

// The commit comes first so that text still being edited is tested before it is read. The number
// is dereferenced only when the box is not blank. A blank k stops the dialog from closing for the
// test value, but with the formula it is accepted and handed back as the unset marker.
void DlgSetKUSABI::onOK()
{
    if (!imTk->commit())
        return;
    kType_ = OptkType[0]->isChecked() ? 0 : 1;
    k_ = imTk->isBlank() ? vb::UnsetSingle : *imTk->number();
    if (kType_ == 1 && isUnset(k_)) {
        msg::MsgBox(QStringLiteral("地盤反力係数が入力されていません。"), msg::vbInformation);
        return;
    }
    accept();
}

int16_t DlgSetKUSABI::ShowForm(QWidget* owner, uint8_t& kType, float& k, float tau, int unit)
{
    DlgSetKUSABI dlg(owner);
    dlg.setValues(kType, k, tau, unit);
    const bool ok = ui::showModal(dlg, formRegistry()) == QDialog::Accepted;
    // Both values are copied back after a cancel too. If the user switches from the formula to the
    // test value and cancels, kType becomes 1 while the result is 0, so a caller that wants to
    // discard the change has to look at the result.
    kType = dlg.kType();
    k = dlg.k();
    return ok ? -1 : 0;
}

} // namespace lumo
