/*
 * Runs the input dialog in which the members of a GRASP pressure plate are chosen and passed to
 * the result window. The work happens on rec_, a copy of the library's record. build connects the
 * handlers before load fills the lists, so the defaults reach rec_ by the same path as a user's
 * choice. The RC side decides which steel plate sides are offered, and both sides together decide
 * the bar counts. Td and the percentage lead to Tt by way of the corrected force. calculate checks
 * the input, stores rec_ and the selection in the module state and then opens the window.
 */
#include "reaction/forms/frmcalcgrasp.h"

#include "reaction/entry/resultwindows.h"
#include "reaction/forms/calcbuttons.h"
#include "reaction/forms/formregistry.h"
#include "reaction/frame/framehelpers.h"
#include "reaction/frame/hanryokunumeric.h"
#include "reaction/frame/inputcheck.h"
#include "reaction/inputview/graspview.h"
#include "reaction/state/modulestate.h"

#include "common/vb/vbnum.h"
#include "platform/msg/messagebox.h"
#include "ui/colors.h"
#include "ui/commoncontrol.h"
#include "ui/formunits.h"
#include "ui/guard.h"
#include "ui/numberbox.h"
#include "ui/showform.h"
#include "ui/textbox.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>

namespace kovo {

namespace {

using mSubHanryoku::state;

// The width of 80 is a starting value; a caller may narrow the box afterwards, as build does with
// imNTt (50).
ui::NumberBox* numberBox(QWidget* parent, const QString& name, const QString& format, double lo, double hi)
{
    auto* box = new ui::NumberBox(parent);
    box->setObjectName(name);
    box->setFormat(format);
    box->setMinValue(lo);
    box->setMaxValue(hi);
    box->setFixedWidth(80);
    return box;
}

// A box that shows a value the dialog works out: read-only, out of the Tab
// order, and drawn as a shown value (button face, no frame) so that it does
// not look like an entry.
void showValueOnly(ui::NumberBox& box)
{
    box.setReadOnly(true);
    box.setFocusPolicy(Qt::NoFocus);
    box.setFrame(false);
    ui::setBackColor(box, ui::ButtonFace);
}

// Makes a list with nothing chosen. A combo that cannot be edited selects its first item when
// items are added to an empty list, so the index is put back to -1. load can then set index 0 as a
// real change, and that change runs the handler which writes the default into rec_.
QComboBox* pickList(QWidget* parent, const QString& name, const QStringList& items)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(false);
    {
        const QSignalBlocker block(combo);
        combo->addItems(items);
        combo->setCurrentIndex(-1);
    }
    return combo;
}

QString chosen(const QComboBox& combo)
{
    return combo.currentIndex() >= 0 ? combo.currentText() : QString();
}

} // namespace

// build has to come first: load sets the lists by index and needs the handlers connected to carry
// the defaults into rec_.
frmCalcGRASP::frmCalcGRASP(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCalcGRASP"));
    build();
    ui::guard(this, [this] { load(); });
}

void frmCalcGRASP::ShowForm(QWidget* owner)
{
    // The dialog lives on the stack and is gone when this returns, so whatever must last has to be
    // in the module state by then.
    frmCalcGRASP dlg(owner);
    ui::showModal(dlg, formRegistry());
}

void frmCalcGRASP::build()
{
    setWindowTitle(QStringLiteral("反力体計算 - GRASP"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* force = new QGridLayout;
    force->addWidget(new QLabel(QStringLiteral("設計アンカー力 Td ＝"), this), 0, 0);
    imnSekkeiAnchor = numberBox(this, QStringLiteral("imnSekkeiAnchor"), QStringLiteral("###0.0"), 0.1, 9999.9);
    force->addWidget(imnSekkeiAnchor, 0, 1);
    force->addWidget(new QLabel(QStringLiteral("(kN/本)"), this), 0, 2);
    // A frame without border or title holds the whole row of the corrected force, so that
    // showHosei can show or hide label, box and unit in one call.
    fraHosei = new QGroupBox(this);
    fraHosei->setObjectName(QStringLiteral("fraHosei"));
    fraHosei->setFlat(true);
    fraHosei->setStyleSheet(QStringLiteral("QGroupBox{border:0;}"));
    auto* hl = new QHBoxLayout(fraHosei);
    hl->setContentsMargins(0, 0, 0, 0);
    hl->addWidget(new QLabel(QStringLiteral("補正アンカー力 Td'＝"), fraHosei));
    ImnHoseiAnchor = numberBox(fraHosei, QStringLiteral("ImnHoseiAnchor"), QStringLiteral("###0.0"), 0, 9999.9);
    showValueOnly(*ImnHoseiAnchor);
    hl->addWidget(ImnHoseiAnchor);
    hl->addWidget(new QLabel(QStringLiteral("(kN/本)"), fraHosei));
    hl->addStretch();
    force->addWidget(fraHosei, 1, 0, 1, 4);
    force->setColumnStretch(3, 1);

    frameHosei = new QGroupBox(QStringLiteral("１次緊張定着荷重 Tt"), this);
    frameHosei->setObjectName(QStringLiteral("frameHosei"));
    auto* tt = new QHBoxLayout(frameHosei);
    // Tt is a share of Td' (showHosei names it when the force is corrected).
    lblTtForce = new QLabel(QStringLiteral("設計アンカー力の"), frameHosei);
    lblTtForce->setObjectName(QStringLiteral("lblTtForce"));
    tt->addWidget(lblTtForce);
    imNTt = numberBox(frameHosei, QStringLiteral("imNTt"), QStringLiteral("##0"), 1, 100);
    imNTt->setFixedWidth(50);
    // A refusal names the item as the frame does, not by the label beside it.
    imNTt->setCaption(QStringLiteral("１次緊張定着荷重 Tt（設計アンカー力に対する割合）"));
    tt->addWidget(imNTt);
    tt->addWidget(new QLabel(QStringLiteral("％ とする"), frameHosei));
    tt->addSpacing(16);
    tt->addWidget(new QLabel(QStringLiteral("Tt ＝"), frameHosei));
    imnG1_6 = numberBox(frameHosei, QStringLiteral("imnG1_6"), QStringLiteral("###0.0"), 0, 9999.9); // Tt is rounded to 0.1
    showValueOnly(*imnG1_6);
    tt->addWidget(imnG1_6);
    tt->addWidget(new QLabel(QStringLiteral("(ｋN/本)"), frameHosei));
    tt->addStretch();

    auto* saku = new QGroupBox(QStringLiteral("削孔径"), this);
    auto* sl = new QHBoxLayout(saku);
    auto* sakuGroup = new QButtonGroup(this);
    const char* sakuTexts[2] = {"削孔径φ100mm以下", "削孔径φ101mm以上"};
    for (int i = 0; i < 2; ++i) {
        optG2_11[size_t(i)] = new QRadioButton(QString::fromUtf8(sakuTexts[i]), saku);
        optG2_11[size_t(i)]->setObjectName(QStringLiteral("optG2_11_%1").arg(i));
        sakuGroup->addButton(optG2_11[size_t(i)], i);
        sl->addWidget(optG2_11[size_t(i)]);
        // clicked is not emitted by setChecked, so load can mark a button without writing to rec_;
        // only a click changes G_Type_Saku.
        connect(optG2_11[size_t(i)], &QRadioButton::clicked, this, [this, i] { rec_.G_Type_Saku = int16_t(i); });
    }
    sl->addStretch();

    auto* rc = new QGroupBox(QStringLiteral("RC製受圧板"), this);
    auto* rg = new QGridLayout(rc);
    ComboRC_B = pickList(rc, QStringLiteral("ComboRC_B"), inputview::GraspRCSideItems());
    ComboRC_t = pickList(rc, QStringLiteral("ComboRC_t"), inputview::GraspRCThicknessItems());
    imTextRCName = new ui::TextBox(rc);
    imTextRCName->setObjectName(QStringLiteral("imTextRCName"));
    imTextRCName->setReadOnly(true);
    LblRC = new QLabel(rc);
    LblRC->setObjectName(QStringLiteral("LblRC"));
    rg->addWidget(new QLabel(QStringLiteral("名称"), rc), 0, 0);
    rg->addWidget(imTextRCName, 0, 1);
    rg->addWidget(new QLabel(QStringLiteral("辺長"), rc), 1, 0);
    rg->addWidget(ComboRC_B, 1, 1);
    rg->addWidget(new QLabel(QStringLiteral("厚さ"), rc), 2, 0);
    rg->addWidget(ComboRC_t, 2, 1);
    rg->addWidget(LblRC, 3, 0, 1, 3);

    auto* bp = new QGroupBox(QStringLiteral("鋼製支圧板"), this);
    auto* bg = new QGridLayout(bp);
    // Starts empty because the sides offered depend on the RC side; FillBPSideList adds them.
    ComboBP_B = pickList(bp, QStringLiteral("ComboBP_B"), {});
    ComboBP_t = pickList(bp, QStringLiteral("ComboBP_t"), inputview::GraspBPThicknessItems());
    imTextBPName = new ui::TextBox(bp);
    imTextBPName->setObjectName(QStringLiteral("imTextBPName"));
    imTextBPName->setReadOnly(true);
    LblBP = new QLabel(bp);
    LblBP->setObjectName(QStringLiteral("LblBP"));
    // Starts empty as well: the counts depend on both the RC side and the steel plate side and
    // come from UpdateBarCountRange.
    ComboBPHonsuu = pickList(bp, QStringLiteral("ComboBPHonsuu"), {});
    bg->addWidget(new QLabel(QStringLiteral("名称"), bp), 0, 0);
    bg->addWidget(imTextBPName, 0, 1);
    bg->addWidget(new QLabel(QStringLiteral("辺長"), bp), 1, 0);
    bg->addWidget(ComboBP_B, 1, 1);
    bg->addWidget(new QLabel(QStringLiteral("厚さ"), bp), 2, 0);
    bg->addWidget(ComboBP_t, 2, 1);
    bg->addWidget(LblBP, 3, 0, 1, 3);
    auto* bars = new QHBoxLayout;
    bars->addWidget(new QLabel(QStringLiteral("主鉄筋 ： D16 ×"), bp));
    bars->addWidget(ComboBPHonsuu);
    bars->addWidget(new QLabel(QStringLiteral("本"), bp));
    bars->addStretch();
    bg->addLayout(bars, 4, 0, 1, 3);

    auto* members = new QHBoxLayout;
    members->addWidget(rc);
    members->addWidget(bp);

    auto* buttons = calcButtonRow(this, QStringLiteral("反力体設定"), [this](int i) { onButton(i); });

    auto* box = new QVBoxLayout(this);
    box->addLayout(force);
    box->addWidget(frameHosei);
    box->addWidget(saku);
    box->addLayout(members);
    box->addLayout(buttons);

    // currentIndexChanged also comes when code sets an index, not just on a user's choice. load,
    // restoreChoice and the fill methods rely on this to keep rec_, the names and the dependent
    // lists in step, so a signal limited to user actions would break them.
    auto on = [this](QComboBox* combo, void (frmCalcGRASP::*handler)()) {
        connect(combo, &QComboBox::currentIndexChanged, this, [this, handler](int) {
            if (!filling_)
                ui::guard(this, [this, handler] { (this->*handler)(); });
        });
    };
    on(ComboRC_B, &frmCalcGRASP::onRCSide);
    on(ComboRC_t, &frmCalcGRASP::onRCThickness);
    on(ComboBP_B, &frmCalcGRASP::onBPSide);
    on(ComboBP_t, &frmCalcGRASP::onBPThickness);
    on(ComboBPHonsuu, &frmCalcGRASP::onBarCount);
    connect(imnSekkeiAnchor, &ui::NumberBox::changed, this, [this] {
        if (!filling_)
            ui::guard(this, [this] { onSekkeiAnchor(); });
    });
    connect(imnSekkeiAnchor, &ui::EntryBox::keyDown, this,
            [this](int key, int) { ui::CommonEvent::ClearNumberOnDelete(*imnSekkeiAnchor, int16_t(key)); });
    connect(imNTt, &ui::NumberBox::changed, this, [this] {
        if (!filling_)
            ui::guard(this, [this] { onPercent(); });
    });
    connect(imNTt, &ui::EntryBox::keyDown, this,
            [this](int key, int) { ui::CommonEvent::ClearNumberOnDelete(*imNTt, int16_t(key)); });
}

// Fills the dialog in three steps: the first entry of each list as default, then the forces from
// the record, then the earlier member choice over the defaults. rec_ has to be copied before the
// lists are touched, because their handlers write into it.
void frmCalcGRASP::load()
{
    mSubHanryoku::ModuleState& st = state();
    rec_ = st.HanInf;
    st.GoToCalc = false;

    // Going from -1 to 0 runs the handlers, which overwrite the member texts in rec_ with the
    // defaults. The stored texts survive only in the library's record, where restoreChoice reads
    // them.
    ComboRC_B->setCurrentIndex(0);
    ComboRC_t->setCurrentIndex(0);
    ComboBP_t->setCurrentIndex(0);
    setRCName();
    FillBPSideList();
    // No steel plate side was chosen before, so FillBPSideList left the list at -1. Taking the
    // first entry runs onBPSide, which in turn fills the bar counts.
    if (ComboBP_B->count() > 0)
        ComboBP_B->setCurrentIndex(0);

    // While filling_ is set, the boxes can be written without their handlers taking the values for
    // entries. Otherwise writing Td would already work out Tt, before the percentage box is
    // filled.
    filling_ = true;
    // A 0 in the record means that nothing was entered; it lies below the box's minimum of 0.1, so
    // the box stays empty.
    if (rec_.SekkeiAnchor != 0)
        ui::SetNumberBoxValue(*imnSekkeiAnchor, std::optional<double>(rec_.SekkeiAnchor));
    // Sets HoseiAnchor in rec_, which onPercent below needs for Tt.
    showHosei();
    frameHosei->setVisible(true);
    if (rec_.G_TL_X != 0)
        ui::SetNumberBoxValue(*imNTt, std::optional<double>(rec_.G_TL_X));
    if (rec_.G_TL != 0)
        ui::SetNumberBoxValue(*imnG1_6, std::optional<double>(rec_.G_TL));
    filling_ = false;
    // Filling the percentage box runs its handler, as a typed value does.
    if (rec_.G_TL_X != 0)
        onPercent();
    optG2_11[rec_.G_Type_Saku == 1 ? 1 : 0]->setChecked(true);

    restoreChoice();
}

// The earlier choice comes from the library's record (the dialog's copy has
// the defaults of the lists by now). A text the lists do not offer is not
// restored: the default choice stays.
void frmCalcGRASP::restoreChoice()
{
    const typHanInf& lib = state().HanInf;
    // The order follows the dependence of the lists: the RC side refills the steel plate sides,
    // and the steel plate side refills the bar counts. Restored before the RC side, a stored steel
    // plate side could be missing from the list that belongs to the default RC side.
    if (!lib.G_RC_B.isEmpty())
        selectText(*ComboRC_B, lib.G_RC_B);
    if (!lib.G_RC_t.isEmpty())
        selectText(*ComboRC_t, lib.G_RC_t);
    if (!lib.G_BP_B.isEmpty())
        selectText(*ComboBP_B, lib.G_BP_B);
    if (!lib.G_BP_t.isEmpty())
        selectText(*ComboBP_t, lib.G_BP_t);
    // A bar count has a meaning only together with its plates, so it is restored only when the
    // other four texts are stored too.
    if (!lib.G_TekkinNum.isEmpty() && !lib.G_RC_B.isEmpty() && !lib.G_RC_t.isEmpty() && !lib.G_BP_B.isEmpty() &&
        !lib.G_BP_t.isEmpty())
        selectText(*ComboBPHonsuu, lib.G_TekkinNum);
}

// Chooses the entry with this text and makes sure its handler runs. Returns false and leaves the
// choice alone when the list has no such entry; blanks around the text are ignored, but the rest
// must match in full, including case.
bool frmCalcGRASP::selectText(QComboBox& combo, const QString& text)
{
    const int i = combo.findText(text.trimmed());
    if (i < 0)
        return false;
    if (combo.currentIndex() == i)
        emit combo.currentIndexChanged(i); // a choice runs its handler even when it stands already
    else
        combo.setCurrentIndex(i);
    return true;
}

// Keeps HoseiAnchor usable in both cases: with the correction on it is the reduced force,
// otherwise it equals Td. Tt can therefore be worked out from HoseiAnchor without asking for the
// correction. The box is written only when its frame is shown.
void frmCalcGRASP::showHosei()
{
    const bool on = rec_.Hosei == 1;
    rec_.HoseiAnchor =
        on ? mSubHanryoku::CalcHoseiAnchor(rec_.SekkeiAnchor, rec_.Hosei_H, rec_.Hosei_V) : rec_.SekkeiAnchor;
    if (on)
        ui::SetNumberBoxValue(*ImnHoseiAnchor, std::optional<double>(rec_.HoseiAnchor));
    fraHosei->setVisible(on);
    lblTtForce->setText(on ? QStringLiteral("設計アンカー力 Td' の") : QStringLiteral("設計アンカー力の"));
}

// The name must follow each change of side or thickness, since calculate copies the text of the
// name box into the selection.
void frmCalcGRASP::setRCName()
{
    const QString side = chosen(*ComboRC_B), t = chosen(*ComboRC_t);
    imTextRCName->setText(mSubHanryoku::MakeRCPlateName(side, t));
    LblRC->setText(inputview::GraspSizeText(side, t));
}

void frmCalcGRASP::setBPName()
{
    const QString side = chosen(*ComboBP_B), t = chosen(*ComboBP_t);
    imTextBPName->setText(mSubHanryoku::MakeBasePlateName(side, t));
    LblBP->setText(inputview::GraspSizeText(side, t));
}

void frmCalcGRASP::onRCSide()
{
    if (ComboRC_B->currentIndex() < 0)
        return;
    rec_.G_RC_B = ComboRC_B->currentText();
    setRCName();
    // Starts a chain: the refilled list selects the earlier steel plate side again if it is still
    // offered, which runs onBPSide and renews the bar counts.
    FillBPSideList();
}

void frmCalcGRASP::onRCThickness()
{
    if (ComboRC_t->currentIndex() < 0)
        return;
    rec_.G_RC_t = ComboRC_t->currentText();
    setRCName();
}

// Index -1 means that the list is being emptied, not that a side was chosen; rec_ then keeps what
// the fill method put there.
void frmCalcGRASP::onBPSide()
{
    if (ComboBP_B->currentIndex() < 0)
        return;
    rec_.G_BP_B = ComboBP_B->currentText();
    setBPName();
    UpdateBarCountRange();
}

void frmCalcGRASP::onBPThickness()
{
    if (ComboBP_t->currentIndex() < 0)
        return;
    rec_.G_BP_t = ComboBP_t->currentText();
    setBPName();
}

void frmCalcGRASP::onBarCount()
{
    if (ComboBPHonsuu->currentIndex() < 0)
        return;
    // The round trip through a number stores the plain digits: "08" would be kept as "8".
    rec_.G_TekkinNum = QString::number(ComboBPHonsuu->currentText().toInt());
}

// Offers the steel plate sides that go with the chosen RC side and keeps the present choice if the
// new list still has it. If not, no side is chosen, G_BP_B is empty and the names are cleared, so
// that they do not describe a plate that is no longer selected.
void frmCalcGRASP::FillBPSideList()
{
    // Has to be read before clear() empties the list.
    const QString remembered = chosen(*ComboBP_B);
    {
        // Blocked because emptying and filling would run onBPSide for an entry nobody chose. The
        // index ends at -1, so selecting the remembered side below is a change and runs the
        // handler.
        const QSignalBlocker block(ComboBP_B);
        ComboBP_B->clear();
        rec_.G_BP_B.clear();
        ComboBP_B->addItems(inputview::GraspBPSideItems(float(chosen(*ComboRC_B).toDouble())));
        ComboBP_B->setCurrentIndex(-1);
    }
    if (remembered.isEmpty() || !selectText(*ComboBP_B, remembered)) {
        imTextBPName->clear();
        LblBP->clear();
    }
}

void frmCalcGRASP::UpdateBarCountRange()
{
    const auto counts =
        inputview::GraspBarCountItems(float(chosen(*ComboRC_B).toDouble()), float(chosen(*ComboBP_B).toDouble()));
    // Without a result for this pair of sides the present list stays as it is.
    if (counts)
        FillBarCountList(*counts);
}

// Works like FillBPSideList: G_TekkinNum is emptied with the list and written again by onBarCount
// once a count is selected. If the earlier count is not offered and there are several to choose
// from, nothing is chosen and CheckInput sees the gap.
void frmCalcGRASP::FillBarCountList(const QStringList& counts)
{
    const QString remembered = chosen(*ComboBPHonsuu);
    {
        const QSignalBlocker block(ComboBPHonsuu);
        ComboBPHonsuu->clear();
        rec_.G_TekkinNum.clear();
        ComboBPHonsuu->addItems(counts);
        ComboBPHonsuu->setCurrentIndex(-1);
    }
    if (!remembered.isEmpty() && selectText(*ComboBPHonsuu, remembered))
        return;
    // A range of a single count leaves nothing to choose: that count is taken.
    if (counts.size() == 1)
        selectText(*ComboBPHonsuu, counts.first());
}

void frmCalcGRASP::showTt(std::optional<float> tt)
{
    if (!tt) {
        // Without Td or the percentage there is no Tt: a value of an earlier
        // Td is not shown as if it were this one's.
        rec_.G_TL = 0;
        imnG1_6->clearValue();
        return;
    }
    // The record and the box change together, here as in the empty case above.
    rec_.G_TL = *tt;
    ui::SetNumberBoxValue(*imnG1_6, std::optional<double>(*tt));
}

// showHosei must run before showTt, because Tt is taken from the corrected force, which still
// belongs to the previous Td until then. An empty box counts as 0.
void frmCalcGRASP::onSekkeiAnchor()
{
    rec_.SekkeiAnchor = float(imnSekkeiAnchor->value().value_or(0));
    showHosei();
    showTt(inputview::GraspTt(rec_.G_TL_X, rec_.HoseiAnchor, state().SIunit));
}

void frmCalcGRASP::onPercent()
{
    rec_.G_TL_X = int16_t(imNTt->value().value_or(0));
    // Tt is a share of the force the plate carries, Td': the calculation
    // and the report's "Tt = Td' x %" work with it (Td' = Td without a
    // reduction), so the percentage takes it too.
    showTt(inputview::GraspTt(rec_.G_TL_X, rec_.HoseiAnchor, state().SIunit));
}

// The Kyoyou value comes from the library's record and not from rec_; the two flags tell whether a
// steel plate side and a bar count are chosen. An empty text means that nothing is wrong.
bool frmCalcGRASP::CheckInput()
{
    const QString fault = inputview::GraspInputFault(state().HanInf.Kyoyou[6], ComboBP_B->currentIndex() >= 0,
                                                     ComboBPHonsuu->currentIndex() >= 0);
    if (fault.isEmpty())
        return true;
    msg::MsgBox(fault, msg::vbOKOnly | msg::vbInformation);
    return false;
}

// Index 0 calculates and leaves the dialog open; the other buttons go to closeCalcDialog together
// with rec_.
void frmCalcGRASP::onButton(int index)
{
    if (index == 0)
        calculate();
    else
        closeCalcDialog(*this, index, rec_);
}

void frmCalcGRASP::calculate()
{
    // The member choice first, then the inputs the GRASP calculation needs
    // (Td, the first-tensioning percentage, the allowable values): none of
    // them may be empty when the result window calculates.
    if (!CheckInput() || mSubHanryoku::CheckNijiInput(rec_, 1))
        return;
    mSubHanryoku::ModuleState& st = state();
    // The result window reads the library's record, so rec_ has to be there before it opens.
    st.HanInf = rec_;
    try {
        typGraspSelection& sel = st.Kikaku.GraspSelection;
        sel.RCName = imTextRCName->text();
        sel.RCSide = float(chosen(*ComboRC_B).toDouble());
        sel.RCThickness = float(chosen(*ComboRC_t).toDouble());
        sel.BPName = imTextBPName->text();
        sel.BPSide = float(chosen(*ComboBP_B).toDouble());
        sel.BPThickness = float(chosen(*ComboBP_t).toDouble());
        // The entries used start at index 1: G_Type_Saku 0 (φ100 mm or less) takes entry 1, and 1
        // (φ101 mm or more) takes entry 2.
        const typKabuShikiita& bed = st.Products.KabuShikiitaList[rec_.G_Type_Saku + 1];
        sel.BedName = bed.Name;
        sel.BedSide = bed.Side;
        sel.BarCount = int16_t(chosen(*ComboBPHonsuu).toInt());
        if (const auto& show = resultWindows().GRRes3)
            show();
    } catch (...) {
        // The record is written back after a failure as well as after a normal return, so changes
        // made to it while the window was open do not stay, and the library and the dialog hold
        // the same values.
        st.HanInf = rec_;
        throw;
    }
    st.HanInf = rec_;
}

} // namespace kovo
