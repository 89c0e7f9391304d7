/*
 * Edits a working copy of one tendon's test and ground values. setValues copies the caller's
 * values into values_ and fills the controls; from then on the entry boxes and buttons write into
 * values_, while kind_ decides whether soil type and cohesion take part. onOK commits the entries,
 * refuses missing ones and derives the two safety factors before it accepts. ShowForm runs the
 * sequence and copies values_ back however the dialog closes. The constructor only builds and
 * wires the controls, so setValues has to run before the dialog is shown.
 */
#include "anchor/forms/dlgsetsslpm.h"

#include "anchor/calc/detailrules.h"
#include "anchor/forms/detaildialogshape.h"
#include "anchor/forms/detailentrybox.h"
#include "anchor/forms/formregistry.h"
#include "platform/msg/messagebox.h"
#include "ui/commoncontrol.h"
#include "ui/guard.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lumo {

namespace {

using basAnchor::DetailEntryRule;

// The range starts at 0.01, so a stored load of 0 cannot be an entered one; setValues takes it as
// not given and leaves the box blank.
const DetailEntryRule kTt{QStringLiteral("最大試験荷重"), 0.01f, 999.99f, QStringLiteral("0.00")};
const DetailEntryRule kQu{QStringLiteral("定着地盤の一軸圧縮強度"), 0.125f, 999.999f, QStringLiteral("0.000")};
const DetailEntryRule kPoisson{QStringLiteral("定着地盤のポアソン比"), 0.01f, 0.99f, QStringLiteral("0.00")};
const DetailEntryRule kPhi{QStringLiteral("内部摩擦角"), 0.01f, 99.99f, QStringLiteral("0.00")};
// The range starts at 0.0, unlike the others, so ground without cohesion can be entered.
const DetailEntryRule kC{QStringLiteral("定着地盤の粘着力"), 0.0f, 99.9f, QStringLiteral("0.0")};

QLabel* label(const QString& text, QWidget* parent)
{
    return new QLabel(text, parent);
}

// Makes a number box owned by parent and held to rule. The rule also supplies the item name that
// onOK puts into its message for a blank entry.
DetailEntryBox* entry(const DetailEntryRule& rule, const char* name, QWidget* parent)
{
    auto* box = new DetailEntryBox(rule, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFixedWidth(90);
    return box;
}

// A blank entry keeps the value before; an accepted one gives its number.
void takeOnLeave(DetailEntryBox* box, float& member)
{
    // The callback keeps a reference, so member must stay in place while the box is in use. The
    // fields of values_ do, because setValues assigns into the same object.
    box->setOnLeft([&member](const basAnchor::DetailEntryLeave& r) {
        if (r.value)
            member = *r.value;
    });
}

} // namespace

DlgSetSSLPM::DlgSetSSLPM(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("DlgSetSSLPM"));
    shapeDetailDialog(*this, QStringLiteral("詳細設定"));
    auto* layout = new QVBoxLayout(this);

    // Failure load: the field pull-out test.
    auto* failure = new QGroupBox(QStringLiteral("破壊荷重の検討"), this);
    auto* failureLayout = new QVBoxLayout(failure);
    ChkGenba = new QCheckBox(QStringLiteral("現場引抜き試験を実施している"), failure);
    ChkGenba->setObjectName(QStringLiteral("ChkGenba"));
    failureLayout->addWidget(ChkGenba);
    Framef = new QGroupBox(QStringLiteral("アンカー極限引抜き力"), failure);
    Framef->setObjectName(QStringLiteral("Framef"));
    auto* fLayout = new QGridLayout(Framef);
    Optf[0] = new QRadioButton(QStringLiteral("得ている  (安全率 = 2.5）"), Framef);
    Optf[1] = new QRadioButton(QStringLiteral("得ていない (安全率 = 1.5）"), Framef);
    auto* optfGroup = new QButtonGroup(this);
    // The button id is the value stored in values_.ultimate: 0 when the ultimate pull-out force
    // was obtained, 1 when it was not.
    for (int i = 0; i < 2; ++i) {
        Optf[size_t(i)]->setObjectName(QStringLiteral("Optf(%1)").arg(i));
        optfGroup->addButton(Optf[size_t(i)], i);
        fLayout->addWidget(Optf[size_t(i)], 0, i);
    }
    lblTt[0] = label(QStringLiteral("最大試験荷重"), Framef);
    lblTt[1] = label(QStringLiteral("Tt"), Framef);
    imTTt = entry(kTt, "imTTt", Framef);
    auto* ttRow = new QHBoxLayout;
    ttRow->addWidget(lblTt[0]);
    ttRow->addSpacing(12);
    ttRow->addWidget(lblTt[1]);
    ttRow->addWidget(imTTt);
    ttRow->addWidget(label(QStringLiteral("(kN)"), Framef));
    ttRow->addStretch(1);
    fLayout->addLayout(ttRow, 1, 0, 1, 2);
    failureLayout->addWidget(Framef);
    layout->addWidget(failure);

    // Core-removal blocking length: the anchorage ground.
    auto* blocking = new QGroupBox(QStringLiteral("芯抜き閉塞長の検討"), this);
    auto* blockingLayout = new QVBoxLayout(blocking);
    auto* design = new QGroupBox(QStringLiteral("設計条件"), blocking);
    auto* g = new QGridLayout(design);
    imTqu = entry(kQu, "imTqu", design);
    imTPoason = entry(kPoisson, "imTPoason", design);
    imTFai = entry(kPhi, "imTFai", design);
    imTC = entry(kC, "imTC", design);
    lblC[0] = label(QStringLiteral("定着地盤の粘着力"), design);
    lblC[1] = label(QStringLiteral("c  ="), design);
    lblC[2] = label(QStringLiteral("（kPa）"), design);
    // One row for each ground value, top to bottom. The cohesion row uses member labels because
    // setValues hides them and onSoilClicked greys them; Poisson's ratio has no unit, hence its
    // null.
    const struct {
        QWidget* name;
        QWidget* symbol;
        DetailEntryBox* box;
        QWidget* unit;
    } rows[] = {
        {label(QStringLiteral("定着地盤の一軸圧縮強度"), design), label(QStringLiteral("qu   ="), design), imTqu,
         label(QStringLiteral("(MPa)"), design)},
        {label(QStringLiteral("定着地盤のポアソン比"), design), label(QStringLiteral("ν ="), design), imTPoason,
         nullptr},
        {label(QStringLiteral("内部摩擦角"), design), label(QStringLiteral("φ ="), design), imTFai,
         label(QStringLiteral("(°)"), design)},
        {lblC[0], lblC[1], imTC, lblC[2]},
    };
    int r = 0;
    for (const auto& row : rows) {
        g->addWidget(row.name, r, 0);
        g->addWidget(row.symbol, r, 1);
        g->addWidget(row.box, r, 2);
        if (row.unit)
            g->addWidget(row.unit, r, 3);
        ++r;
    }
    // The unused fifth column takes the spare width, so the four filled ones stay close together.
    g->setColumnStretch(4, 1);
    blockingLayout->addWidget(design);

    FrameDoshituType = new QGroupBox(QStringLiteral("定着地盤の土質"), blocking);
    FrameDoshituType->setObjectName(QStringLiteral("FrameDoshituType"));
    FrameDoshituType->setToolTip(QStringLiteral("定着地盤の土質の選択を行って下さい"));
    auto* soilLayout = new QHBoxLayout(FrameDoshituType);
    OpDoshitu[0] = new QRadioButton(QStringLiteral("完全に粘土状"), FrameDoshituType);
    OpDoshitu[1] = new QRadioButton(QStringLiteral("風化岩で岩芯が残っている"), FrameDoshituType);
    auto* soilGroup = new QButtonGroup(this);
    // The ids are the values stored in values_.soil: 0 for fully clayey ground, 1 for weathered
    // rock with core left.
    for (int i = 0; i < 2; ++i) {
        OpDoshitu[size_t(i)]->setObjectName(QStringLiteral("OpDoshitu(%1)").arg(i));
        soilGroup->addButton(OpDoshitu[size_t(i)], i);
        soilLayout->addWidget(OpDoshitu[size_t(i)]);
    }
    soilLayout->addStretch(1);
    blockingLayout->addWidget(FrameDoshituType);
    layout->addWidget(blocking);

    const DetailButtons buttons = addDetailButtons(*this, *layout);

    takeOnLeave(imTTt, values_.maxTestLoad);
    takeOnLeave(imTqu, values_.qu);
    takeOnLeave(imTPoason, values_.poisson);
    takeOnLeave(imTFai, values_.phi);
    takeOnLeave(imTC, values_.c);
    // The clicked signals report only the user's actions, not setChecked. Loading therefore does
    // not run these handlers, and setValues has to bring the dependent controls into line itself.
    connect(ChkGenba, &QCheckBox::clicked, this, [this] { ui::guard(this, [this] { onTestClicked(); }); });
    connect(optfGroup, &QButtonGroup::idClicked, this, [this](int id) {
        ui::guard(this, [this, id] { values_.ultimate = static_cast<int16_t>(id); });
    });
    connect(soilGroup, &QButtonGroup::idClicked, this,
            [this](int id) { ui::guard(this, [this, id] { onSoilClicked(id); }); });
    connect(buttons.ok, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onOK(); }); });
}

void DlgSetSSLPM::setValues(int16_t kind, const SslPMValues& values)
{
    loading_ = true;
    // kind_ must be set before onSoilClicked is called below, which reads it.
    kind_ = kind;
    values_ = values;

    // The test part is cleared first because nothing below writes the load box when no test was
    // made; a load from an earlier call would otherwise stay visible.
    ChkGenba->setChecked(false);
    enableTestControls(false);
    imTTt->showText(QString());

    // Soil type and cohesion are shown only for SSL-P. The hidden cohesion box still gets its
    // value below, since onOK checks it for both kinds.
    const bool sslP = kind != 0;
    FrameDoshituType->setVisible(sslP);
    imTC->setVisible(sslP);
    for (QLabel* l : lblC)
        l->setVisible(sslP);
    for (QRadioButton* o : OpDoshitu)
        o->setEnabled(sslP);
    if (sslP)
        ui::CommonControl::EnableControl(-1, *imTC);

    ChkGenba->setChecked(values_.testMade == 1);
    enableTestControls(values_.testMade == 1);
    // With testMade 1, ultimate 1 and maxTestLoad 0, the second option is chosen and the load box
    // stays blank, so OK asks for the load.
    if (values_.testMade == 1) {
        Optf[values_.ultimate == 1 ? 1 : 0]->setChecked(true);
        if (values_.maxTestLoad != 0)
            imTTt->showValue(values_.maxTestLoad);
    } else {
        // Without a test the choice goes back to its first option, in values_ as well as on the
        // button, so both agree when the user ticks the test later.
        Optf[0]->setChecked(true);
        values_.ultimate = 0;
    }

    // A stored soil other than 1 counts as 0. The call writes that back to values_.soil and, for
    // SSL-P, sets the state of the cohesion row.
    OpDoshitu[values_.soil == 1 ? 1 : 0]->setChecked(true);
    onSoilClicked(values_.soil == 1 ? 1 : 0);

    imTqu->showValue(values_.qu);
    imTPoason->showValue(values_.poisson);
    imTFai->showValue(values_.phi);
    imTC->showValue(values_.c, true);
    loading_ = false;
    fixDetailDialogSize(*this);
}

// Switches the option buttons, the load labels and the load box together with their frame.
// EnableControl takes -1 for on and 0 for off.
void DlgSetSSLPM::enableTestControls(bool enabled)
{
    Framef->setEnabled(enabled);
    for (QRadioButton* o : Optf)
        o->setEnabled(enabled);
    for (QLabel* l : lblTt)
        l->setEnabled(enabled);
    ui::CommonControl::EnableControl(enabled ? -1 : 0, *imTTt);
}

// Unticking only disables the test controls; the load and the option stay in values_, and ticking
// again brings them back into use.
void DlgSetSSLPM::onTestClicked()
{
    values_.testMade = ChkGenba->isChecked() ? 1 : 0;
    enableTestControls(ChkGenba->isChecked());
}

void DlgSetSSLPM::onSoilClicked(int index)
{
    // The soil is stored for both kinds, since onOK passes it to the safety factors in either
    // case; only SSL-P goes on to the cohesion row.
    values_.soil = static_cast<int16_t>(index);
    if (kind_ != 1)
        return;
    // Cohesion can be edited only for clayey ground. Choosing weathered rock greys the row but
    // leaves values_.c as it was.
    const bool clayey = index == 0;
    ui::CommonControl::EnableControl(clayey ? -1 : 0, *imTC);
    for (QLabel* l : lblC)
        l->setEnabled(clayey);
}

void DlgSetSSLPM::onOK()
{
    // The commits stop at the first box that refuses, leaving the dialog open. They come before
    // the factors are derived and the dialog accepts.
    for (DetailEntryBox* box : {imTTt, imTqu, imTPoason, imTFai, imTC}) {
        if (!box->commit())
            return;
    }
    // The test load is needed only while the test is ticked; the ground values are needed for both
    // kinds, cohesion included. The first blank one is named in the message and gets the focus.
    const struct {
        DetailEntryBox* box;
        bool required;
    } required[] = {
        {imTTt, ChkGenba->isChecked()}, {imTqu, true}, {imTPoason, true}, {imTFai, true}, {imTC, true},
    };
    for (const auto& r : required) {
        if (r.required && r.box->isBlank()) {
            msg::MsgBox(r.box->rule().label + QStringLiteral("が入力されていません。"), msg::vbInformation);
            r.box->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // The factors follow from the kind and the three choices, not from the entered numbers. They
    // are derived only here, so after Cancel they are still the ones passed in.
    const auto factors = basCal::SslPMSafetyFactors(kind_, values_.testMade, values_.ultimate, values_.soil);
    values_.failureFactor = factors[0];
    values_.blockingFactor = factors[1];
    accept();
}

int16_t DlgSetSSLPM::ShowForm(QWidget* owner, int16_t kind, SslPMValues& values)
{
    DlgSetSSLPM dlg(owner);
    dlg.setValues(kind, values);
    const bool ok = ui::showModal(dlg, formRegistry()) == QDialog::Accepted;
    // The copy happens after Cancel too: a test ticked before Cancel comes back as testMade 1 with
    // result 0. A caller that wants the old values must keep its own copy.
    values = dlg.values();
    return ok ? -1 : 0;
}

} // namespace lumo
