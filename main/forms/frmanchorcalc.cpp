/*
 * Lets the user edit the layout conditions of a slope-anchor calculation and runs it. The
 * constructor builds the widgets, copies the stored record into in_ and only then connects the
 * boxes. From there on, edits go into in_, never straight into the project. The buttons decide
 * what happens to in_: it is dropped, written to p_.gAncInf, or stored in a working copy of the
 * records on which the calculation runs. ShowForm hands the caller result_ and, after a confirmed
 * quantity take-off, the rebuilt quantity conditions.
 */
#include "main/forms/frmanchorcalc.h"

#include "main/anchorcalc/anchorcalcrun.h"
#include "main/app/appstate.h"
#include "main/forms/dialogframe.h"
#include "main/forms/formregistry.h"

#include "anchor/entry/clsanchor.h"
#include "ui/commoncontrol.h"
#include "ui/frmhosokusakukou.h"
#include "ui/guard.h"
#include "ui/keycodes.h"
#include "ui/numberbox.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace tervan {

namespace {

// Name, range and format come from the box's AnchorCalcBoxDef entry, so build() sets no limits
// itself. showInRange and onAngleChanged read the range back from the box.
ui::NumberBox* numberBox(anchorcalc::AnchorCalcBox which, QWidget* parent)
{
    const anchorcalc::AnchorCalcBoxDef& def = anchorcalc::AnchorCalcBoxFormat(which);
    auto* box = new ui::NumberBox(parent);
    box->setObjectName(QLatin1String(def.objectName));
    box->setMinValue(def.minimum);
    box->setMaxValue(def.maximum);
    box->setFormat(def.format);
    box->setDisplayFormat(def.format);
    box->setFixedWidth(64);
    return box;
}

QLabel* label(const QString& text, QWidget* parent, const QString& name = QString())
{
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

// An input control shows its state in its background too; a label only
// greys its text, so that it keeps the frame's colour.
void enable(QWidget* control, bool on)
{
    ui::CommonControl::EnableControl(on ? -1 : 0, *control);
}

// Overload resolution picks this for a QLabel*, while number boxes and buttons take the QWidget*
// version above.
void enable(QLabel* label, bool on)
{
    label->setEnabled(on);
}

// Shows a stored value, or empties the box when it lies outside the box's
// range (the working value stays as stored).
void showInRange(ui::NumberBox* box, double value)
{
    if (value >= box->minValue() && value <= box->maxValue())
        box->setValue(value);
    else
        box->clearValue();
}

// Tests only for the marker, by exact comparison, and makes no range check as showInRange does.
void showUnlessUnset(ui::NumberBox* box, float value)
{
    if (value == vb::UnsetSingle)
        box->clearValue();
    else
        box->setValue(double(value));
}

// The value of an angle box: the unset marker when it is empty.
float angleOf(const ui::NumberBox* box)
{
    const auto v = box->value();
    // Empty text counts as unset even if the box still reports a value. The test for a missing
    // value comes before *v is read.
    return box->text().trimmed().isEmpty() || !v ? vb::UnsetSingle : float(*v);
}

} // namespace

// The order matters: load() needs the boxes that build() creates, and connecting last keeps the
// initial fill from reaching the change handlers. p and anchor are held by reference and must
// outlive the dialog.
frmAnchorCalc::frmAnchorCalc(prj::ProjectData& p, lumo::clsAnchor& anchor, int16_t hanType, QWidget* owner)
    : QDialog(owner), p_(p), anchor_(anchor), hanType_(hanType)
{
    setObjectName(QStringLiteral("frmAnchorCalc"));
    build();
    load();
    connectBoxes();
}

void frmAnchorCalc::build()
{
    auto* Frame1 = new QGroupBox(QStringLiteral(" 設計条件"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(Frame1);

    ChkTd = new QCheckBox(QStringLiteral("設計アンカー力を指定する"), Frame1);
    ChkTd->setObjectName(QStringLiteral("ChkTd"));
    grid->addWidget(ChkTd, 0, 0, 1, 6);
    LblTd[0] = label(QStringLiteral("設計アンカー力  Td ＝"), Frame1, QStringLiteral("LblTd_0"));
    imNTd = numberBox(anchorcalc::AnchorCalcBox::Td, Frame1);
    LblTd[1] = label(QStringLiteral("(kN/本)"), Frame1, QStringLiteral("LblTd_1"));
    grid->addWidget(LblTd[0], 1, 0, 1, 2);
    grid->addWidget(imNTd, 1, 2);
    grid->addWidget(LblTd[1], 1, 3, 1, 3);

    imNSuiheiKankaku = numberBox(anchorcalc::AnchorCalcBox::Spacing, Frame1);
    grid->addWidget(label(QStringLiteral("水平間隔"), Frame1), 2, 0);
    grid->addWidget(label(QStringLiteral("a ＝"), Frame1), 2, 1);
    grid->addWidget(imNSuiheiKankaku, 2, 2);
    grid->addWidget(label(QStringLiteral("(m)"), Frame1), 2, 3);

    imNDan = numberBox(anchorcalc::AnchorCalcBox::Stages, Frame1);
    grid->addWidget(label(QStringLiteral("施工段数"), Frame1), 3, 0);
    grid->addWidget(label(QStringLiteral("m ＝"), Frame1), 3, 1);
    grid->addWidget(imNDan, 3, 2);
    grid->addWidget(label(QStringLiteral("(段)"), Frame1), 3, 3);

    // These seven labels are kept in an array because SetTdMode greys them together; the labels
    // made without a member stay enabled in both modes.
    for (int i = 0; i < 7; ++i)
        LblJyouken[size_t(i)] = new QLabel(Frame1);
    const char* const texts[] = {"～", "(°)", "ピッチ", "(°)", "すべり面勾配", "θ ＝", "(°)"};
    for (int i = 0; i < 7; ++i) {
        LblJyouken[size_t(i)]->setText(QString::fromUtf8(texts[i]));
        LblJyouken[size_t(i)]->setObjectName(QStringLiteral("LblJyouken_%1").arg(i));
    }
    imNAncKeikaku[0] = numberBox(anchorcalc::AnchorCalcBox::IncStart, Frame1);
    imNAncKeikaku[1] = numberBox(anchorcalc::AnchorCalcBox::IncEnd, Frame1);
    imNAncKeikaku[2] = numberBox(anchorcalc::AnchorCalcBox::IncPitch, Frame1);
    grid->addWidget(label(QStringLiteral("アンカー傾角"), Frame1), 4, 0);
    grid->addWidget(label(QStringLiteral("α ＝"), Frame1), 4, 1);
    grid->addWidget(imNAncKeikaku[0], 4, 2);
    grid->addWidget(LblJyouken[0], 4, 3, Qt::AlignCenter);
    grid->addWidget(imNAncKeikaku[1], 4, 4);
    grid->addWidget(LblJyouken[1], 4, 5);
    grid->addWidget(LblJyouken[2], 5, 3, Qt::AlignRight);
    grid->addWidget(imNAncKeikaku[2], 5, 4);
    grid->addWidget(LblJyouken[3], 5, 5);

    imNKoubai = numberBox(anchorcalc::AnchorCalcBox::Grade, Frame1);
    grid->addWidget(LblJyouken[4], 6, 0);
    grid->addWidget(LblJyouken[5], 6, 1);
    grid->addWidget(imNKoubai, 6, 2);
    grid->addWidget(LblJyouken[6], 6, 3);
    grid->setColumnStretch(6, 1);

    auto* Frame2 = new QGroupBox(QStringLiteral("削孔径"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* drill = new QGridLayout(Frame2);
    // The button ids 0 and 1 are the values that onSakukouOption stores as in_.sakukouType.
    auto* options = new QButtonGroup(this);
    const char* const optionTexts[] = {"各アンカー鋼材の登録値", "固定値"};
    for (int i = 0; i < 2; ++i) {
        OptSakukou[size_t(i)] = new QRadioButton(QString::fromUtf8(optionTexts[i]), Frame2);
        OptSakukou[size_t(i)]->setObjectName(QStringLiteral("OptSakukou_%1").arg(i));
        options->addButton(OptSakukou[size_t(i)], i);
    }
    imNSakukou = numberBox(anchorcalc::AnchorCalcBox::Sakukou, Frame2);
    LblSakukou = label(QStringLiteral("(mm)"), Frame2, QStringLiteral("LblSakukou"));
    CmdFai = new QPushButton(QStringLiteral("参考値"), Frame2);
    CmdFai->setObjectName(QStringLiteral("CmdFai"));
    drill->addWidget(OptSakukou[0], 0, 0, 1, 4);
    drill->addWidget(OptSakukou[1], 1, 0);
    drill->addWidget(imNSakukou, 1, 1);
    drill->addWidget(LblSakukou, 1, 2);
    drill->addWidget(CmdFai, 1, 3);
    drill->setColumnStretch(4, 1);

    auto* Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(QPixmap(QStringLiteral(":/images/anchorcalc.svg")));
    Picture1->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* left = new QVBoxLayout;
    left->addWidget(Frame1);
    left->addWidget(Frame2);
    left->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addWidget(Picture1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const char* const captions[] = {"キャンセル", "OK", "計算", "アンカー設定へ"};
    // The list gives the order on screen: 計算, OK, キャンセル, アンカー設定へ. The number itself is the index
    // into captions and the case in onButton, so the buttons can be rearranged here without
    // touching the cases.
    for (int i : {2, 1, 0, 3}) {
        auto* b = new QPushButton(QString::fromUtf8(captions[i]), this);
        b->setObjectName(QStringLiteral("cmdButton_%1").arg(i));
        // Keeps Enter in an entry box from pressing one of these four buttons as the automatic
        // default.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { ui::guard(this, [this, i] { onButton(i); }); });
        buttons->addWidget(b);
    }

    auto* box = new QVBoxLayout(this);
    box->addLayout(top);
    box->addLayout(buttons);
    makeFixedDialog(*this, QStringLiteral("アンカー工計算"));

    // The option and check box signals used here come from user clicks only. setChecked() in
    // load() does not raise them, which is why load() sets the enabled states itself.
    connect(options, &QButtonGroup::idClicked, this,
            [this](int id) { ui::guard(this, [this, id] { onSakukouOption(id); }); });
    connect(CmdFai, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onReferenceDiameter(); }); });
    connect(ChkTd, &QCheckBox::clicked, this,
            [this](bool checked) { ui::guard(this, [this, checked] { SetTdMode(checked); }); });
}

// filling_ makes the change handlers ignore values set by the program, so filling a box cannot
// alter in_. This matters for a stored value out of range: its box is emptied, but in_ keeps the
// number.
void frmAnchorCalc::load()
{
    filling_ = true;
    result_ = 0;
    in_ = anchorcalc::LoadAnchorCalcInput(p_.gAncInf);
    showInRange(imNSuiheiKankaku, double(in_.spacing));
    showInRange(imNDan, double(in_.stages));
    showUnlessUnset(imNAncKeikaku[0], in_.incStart);
    showUnlessUnset(imNAncKeikaku[1], in_.incEnd);
    showUnlessUnset(imNAncKeikaku[2], in_.incPitch);
    showUnlessUnset(imNKoubai, in_.grade);
    // A stored type other than 1 selects the registered diameters; in_.sakukouType itself is not
    // changed until an option is clicked.
    const int option = in_.sakukouType == 1 ? 1 : 0;
    OptSakukou[size_t(option)]->setChecked(true);
    // Zero means no diameter is stored, so the box is not given a value. Td is treated the same
    // way below.
    if (in_.sakukou != 0)
        imNSakukou->setValue(double(in_.sakukou));
    enable(imNSakukou, option == 1);
    enable(CmdFai, option == 1);
    enable(LblSakukou, option == 1);
    ChkTd->setChecked(p_.gAncInf.IsFixTd);
    SetTdMode(p_.gAncInf.IsFixTd);
    if (in_.td != 0)
        imNTd->setValue(double(in_.td));
    filling_ = false;
}

void frmAnchorCalc::connectBoxes()
{
    // Spacing, stages and diameter follow a positive value; Delete empties
    // the box and the value with it.
    struct Positive {
        ui::NumberBox* box;
        std::function<void(double)> store;
    };
    // Each entry pairs a box with the field it feeds. The two int16_t fields drop any fraction, so
    // 3.7 would be stored as 3.
    const Positive positives[] = {
        {imNSuiheiKankaku, [this](double v) { in_.spacing = float(v); }},
        {imNDan, [this](double v) { in_.stages = int16_t(v); }},
        {imNSakukou, [this](double v) { in_.sakukou = int16_t(v); }},
    };
    for (const Positive& entry : positives) {
        ui::NumberBox* box = entry.box;
        // Copied because the lambdas outlive both the array and this function.
        const auto store = entry.store;
        connect(box, &ui::NumberBox::changed, this, [this, box, store] {
            if (filling_)
                return;
            // Zero or an empty box is not stored here, so the last positive value stays. With
            // spacing 2.5, typing 0 leaves in_.spacing at 2.5; only the Delete key below sets it
            // to 0.
            if (const auto v = box->value(); v && *v > 0)
                store(*v);
        });
        connect(box, &ui::EntryBox::keyDown, this, [box, store](int keyCode, int) {
            if (keyCode != ui::KeyDelete)
                return;
            box->clearValue();
            store(0);
        });
    }

    // Unlike the three boxes above, an emptied Td box stores 0 at once.
    connect(imNTd, &ui::NumberBox::changed, this, [this] {
        if (!filling_)
            in_.td = float(imNTd->value().value_or(0));
    });
    connect(imNTd, &ui::EntryBox::keyDown, this, [this](int keyCode, int) {
        if (keyCode != ui::KeyDelete)
            return;
        imNTd->clearValue();
        in_.td = 0;
    });

    for (int i = 0; i < 3; ++i) {
        ui::NumberBox* box = imNAncKeikaku[size_t(i)];
        connect(box, &ui::NumberBox::changed, this, [this, i] {
            if (!filling_)
                ui::guard(this, [this, i] { onAngleChanged(i); });
        });
        connect(box, &ui::EntryBox::keyDown, this, [box](int keyCode, int) {
            if (keyCode == ui::KeyDelete)
                box->clearValue();
        });
    }

    // An emptied gradient is stored as the unset marker, not as 0, so it stays distinct from an
    // entered zero.
    connect(imNKoubai, &ui::NumberBox::changed, this, [this] {
        if (!filling_)
            in_.grade = angleOf(imNKoubai);
    });
    connect(imNKoubai, &ui::EntryBox::keyDown, this, [this](int keyCode, int) {
        if (keyCode != ui::KeyDelete)
            return;
        imNKoubai->clearValue();
        in_.grade = vb::UnsetSingle;
    });
}

// Stores the angle box that changed, index 0 start, 1 end, 2 pitch. With a given design force and
// a start angle of 25, the end box is then set to 25 and the pitch to 1, so the range 25 to 25
// holds a single inclination.
void frmAnchorCalc::onAngleChanged(int index)
{
    float* const values[] = {&in_.incStart, &in_.incEnd, &in_.incPitch};
    *values[index] = angleOf(imNAncKeikaku[size_t(index)]);
    // A given design force calculates one inclination: the end angle follows
    // the start angle and the pitch is 1 (their own change events store them).
    if (!ChkTd->isChecked() || syncing_)
        return;
    // Setting the end and pitch boxes can re-enter this method. The flag lets those inner calls
    // store their value and then return, instead of starting the adjustment again.
    syncing_ = true;
    // A start value above the box's maximum is not a usable angle, so the end box is emptied
    // rather than copied.
    if (in_.incStart <= imNAncKeikaku[0]->maxValue())
        imNAncKeikaku[1]->setValue(imNAncKeikaku[0]->value());
    else
        imNAncKeikaku[1]->clearValue();
    imNAncKeikaku[2]->setValue(1.0);
    syncing_ = false;
}

// Switches only the controls and leaves in_ untouched. The start angle, spacing, stages and
// diameter are entered in both modes, so they are not touched here. Both load() and the check box
// call it.
void frmAnchorCalc::SetTdMode(bool fixTd)
{
    enable(imNAncKeikaku[1], !fixTd);
    enable(imNAncKeikaku[2], !fixTd);
    enable(imNKoubai, !fixTd);
    for (QLabel* l : LblJyouken)
        enable(l, !fixTd);
    enable(imNTd, fixTd);
    enable(LblTd[0], fixTd);
    enable(LblTd[1], fixTd);
}

// The entered diameter stays in the box and in in_ when the registered values are chosen; only its
// controls are disabled, so switching back finds it again.
void frmAnchorCalc::onSakukouOption(int index)
{
    in_.sakukouType = int16_t(index);
    enable(imNSakukou, index == 1);
    enable(CmdFai, index == 1);
    enable(LblSakukou, index == 1);
}

void frmAnchorCalc::onReferenceDiameter()
{
    int32_t diameter = 0;
    // A return of 0 leaves both the box and the stored diameter as they were.
    if (ui::frmHosokuSakukou::ShowForm(diameter, &formRegistry(), this) == 0)
        return;
    imNSakukou->setValue(double(diameter));
    // Stored directly as well, so the value does not depend on the box reporting a change.
    in_.sakukou = int16_t(diameter);
}

void frmAnchorCalc::StoreInput()
{
    // The check box is read at this moment: its state is not part of in_ and has to be passed
    // along.
    anchorcalc::StoreAnchorCalcInput(in_, ChkTd->isChecked(), p_.gAncInf);
}

// result_ tells the caller what to do next and is set before accept() or reject() ends the modal
// loop. 計算 sets it in onCalc, and only if the run closes the dialog.
void frmAnchorCalc::onButton(int index)
{
    switch (index) {
    case 0: // キャンセル
        result_ = 0;
        reject();
        break;
    case 1: // OK: written back unchecked
        result_ = 0;
        StoreInput();
        accept();
        break;
    case 2:
        onCalc();
        break;
    case 3: // アンカー設定へ: written back unchecked
        StoreInput();
        result_ = 1;
        accept();
        break;
    default:
        break;
    }
}

void frmAnchorCalc::onCalc()
{
    const bool fixTd = ChkTd->isChecked();
    // Input that fails the check keeps the dialog open, with nothing written to the project.
    if (!anchorcalc::CheckAnchorCalcInput(in_, fixTd, anchor_.AncLimitGet().pusrM0.usrVal[0], p_.gAncInf.sngGRest[1],
                                          app::appState().RequiredForceShowsZero))
        return;
    // The run works on a copy of the records; a run-time error leaves the
    // project as it was before "計算".
    anchorcalc::AnchorCalcRecords work = anchorcalc::AnchorCalcRecords::of(p_);
    // Goes into the copy's anchor record and not through StoreInput(), which would write to the
    // project before the run has succeeded.
    anchorcalc::StoreAnchorCalcInput(in_, fixTd, work.anc);
    const anchorcalc::AnchorCalcEnd end =
        anchorcalc::RunAnchorWorkCalc(p_, work, anchor_, hanType_, static_cast<int32_t>(winId()));
    // Done before the ending is examined, so a run that keeps the dialog open has also updated the
    // project. キャンセル afterwards does not take that back.
    work.writeBack(p_);
    if (end == anchorcalc::StayOpen)
        return;
    // Kept apart from the project; ShowForm passes it on only for this ending.
    if (end == anchorcalc::QuantityConfirmed)
        proposedQuantity_ = work.quantity;
    result_ = end;
    accept();
}

// The dialog lives only for this call, so the proposed conditions are copied out before it is
// destroyed. For other endings *proposed is left untouched, and the caller may pass null.
uint8_t frmAnchorCalc::ShowForm(prj::ProjectData& p, lumo::clsAnchor& anchor, int16_t hanType, QWidget* owner,
                                quantity::CDataSuuryouJyouken* proposed)
{
    frmAnchorCalc dlg(p, anchor, hanType, owner);
    ui::showModal(dlg, formRegistry());
    // result() is this class's ending code and hides QDialog::result(), so the accepted or
    // rejected state of the dialog plays no part here.
    if (proposed && dlg.result() == anchorcalc::QuantityConfirmed)
        *proposed = dlg.proposedQuantity();
    return dlg.result();
}

} // namespace tervan
