/*
 * Collects the conditions for the steel pedestal and its bearing plate. The window edits rec_, its
 * own copy of the shared record: each box stores its value there and reruns the pedestal or plate
 * calculation, which refreshes the limits shown beside the boxes. OK and the report buttons copy
 * rec_ into the shared state, while cancelling or closing puts back backup_, the record as it was
 * on opening. The signals are connected in build(), before Form_Load fills the boxes, so loading
 * can pass through the same handlers as typing.
 */
#include "reaction/forms/frmbr3.h"

#include "reaction/forms/explanations.h"
#include "reaction/forms/formregistry.h"
#include "reaction/forms/frmbr4.h"
#include "reaction/forms/frmcalcdaiza.h"
#include "reaction/forms/frmres1.h"
#include "reaction/forms/resultoutput.h"
#include "reaction/forms/steelparts.h"
#include "reaction/state/modulestate.h"
#include "reaction/steel/pedestalcheck.h"

#include "common/vb/vbnum.h"
#include "platform/msg/messagebox.h"
#include "ui/colors.h"
#include "ui/commoncontrol.h"
#include "ui/formunits.h"
#include "ui/guard.h"
#include "ui/numberbox.h"
#include "ui/showform.h"
#include "ui/flatbutton.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace kovo {

using mSubHanryoku::state;
using namespace steelparts;

namespace {

// Marks a record field that has no value yet; Form_Load leaves the box of such a field empty.
constexpr float kUnset = vb::UnsetSingle;

} // namespace

frmBR3::frmBR3(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmBR3"));
    setWindowTitle(QStringLiteral("鋼製台座・支圧板の計算条件"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    build();
    // FrameButton wraps the input groups on the left here, so the conditions cannot be edited
    // while a document is being written.
    output_ = new ResultOutput(this, [this](bool busy) { FrameButton->setEnabled(!busy); });
    ui::guard(this, [this] { Form_Load(); });
}

void frmBR3::ShowForm(QWidget* owner)
{
    frmBR3 dlg(owner);
    ui::showModal(dlg, formRegistry());
}

bool frmBR3::isBusy() const
{
    return output_->busy();
}

void frmBR3::build()
{
    auto* root = new QVBoxLayout(this);
    // Lets the window resize itself when arrangePlateFrames shows or hides a frame.
    root->setSizeConstraint(QLayout::SetFixedSize);
    auto* upper = new QHBoxLayout;
    root->addLayout(upper);
    FrameButton = new QWidget(this);
    FrameButton->setObjectName(QStringLiteral("FrameButton"));
    auto* left = new QVBoxLayout(FrameButton);
    left->setContentsMargins(0, 0, 0, 0);
    upper->addWidget(FrameButton);

    // Places caption, box and unit in columns 0 to 2 of one grid row. Column 3 stays free, and the
    // explanation button of the first row uses it.
    auto row = [](QGridLayout* g, int r, QWidget* parent, const QString& caption, ui::NumberBox* box,
                  QLabel* unit) {
        g->addWidget(label(caption, parent), r, 0);
        g->addWidget(box, r, 1);
        g->addWidget(unit, r, 2);
    };
    auto mm = [](QWidget* p) { return label(QStringLiteral("(mm)"), p); };

    auto* fraDaiza = new QGroupBox(QStringLiteral("台座の検討条件"), FrameButton);
    auto* dl = new QGridLayout(fraDaiza);
    imnBR3_23 = numberBox(QStringLiteral("imnBR3_23"), QStringLiteral("####0"), 0, 99999, fraDaiza);
    row(dl, 0, fraDaiza, QStringLiteral("台座部材の厚さ  t1 ＝"), imnBR3_23, mm(fraDaiza));
    auto* cmdt = ui::explanationButton(fraDaiza, QStringLiteral("Cmdt"));
    dl->addWidget(cmdt, 0, 3);
    imnBR3_24 = numberBox(QStringLiteral("imnBR3_24"), QStringLiteral("####0"), 0, 99999, fraDaiza);
    row(dl, 1, fraDaiza, QStringLiteral("作用点  a ＝"), imnBR3_24, mm(fraDaiza));
    imnBR3_25 = numberBox(QStringLiteral("imnBR3_25"), QStringLiteral("####0"), 0, 99999, fraDaiza);
    // b is derived, not entered: aChanged computes it as L - a. L below is likewise display only,
    // and neither box takes the focus.
    imnBR3_25->setReadOnly(true);
    imnBR3_25->setFocusPolicy(Qt::NoFocus);
    row(dl, 2, fraDaiza, QStringLiteral("b ＝"), imnBR3_25, mm(fraDaiza));
    imnBR3_26 = numberBox(QStringLiteral("imnBR3_26"), QStringLiteral("####0.0"), 0, 99999.9, fraDaiza);
    imnBR3_26->setReadOnly(true);
    imnBR3_26->setFocusPolicy(Qt::NoFocus);
    row(dl, 3, fraDaiza, QStringLiteral("L ＝"), imnBR3_26, mm(fraDaiza));
    const char* hcaps[] = {"A点の部材高  h1 ＝", "B点の部材高  h2 ＝", "荷重作用点の部材高  h3 ＝"};
    // Pointers to the member pointers let the loop create and assign the three height boxes. The
    // object names run from 27 to 29 in the same order.
    ui::NumberBox** hboxes[] = {&imnBR3_27, &imnBR3_28, &imnBR3_29};
    for (int i = 0; i < 3; ++i) {
        *hboxes[i] = numberBox(QStringLiteral("imnBR3_%1").arg(27 + i), QStringLiteral("###0.0"), 0, 9999.9, fraDaiza);
        // The minimum height is left blank in the caption until runCalcDaiza supplies the text.
        lblH[size_t(i)] = label(QStringLiteral("(mm) (h%1≧      )").arg(i + 1), fraDaiza, QStringLiteral("lblBR3_%1").arg(27 + i));
        row(dl, 4 + i, fraDaiza, QString::fromUtf8(hcaps[i]), *hboxes[i], lblH[size_t(i)]);
    }
    left->addWidget(fraDaiza);

    auto* fraPlate = new QGroupBox(QStringLiteral("支圧板の検討条件"), FrameButton);
    auto* pl = new QGridLayout(fraPlate);
    imnBR3_31 = numberBox(QStringLiteral("imnBR3_31"), QStringLiteral("##0"), 0, 999, fraPlate);
    row(pl, 0, fraPlate, QStringLiteral("アンカーヘッド(ナット)の径  Dr ＝"), imnBR3_31, mm(fraPlate));
    imnBR3_32 = numberBox(QStringLiteral("imnBR3_32"), QStringLiteral("##0"), 0, 999, fraPlate);
    row(pl, 1, fraPlate, QStringLiteral("台座のフランジの幅  G ＝"), imnBR3_32, mm(fraPlate));
    imnBR3_33 = numberBox(QStringLiteral("imnBR3_33"), QStringLiteral("##0"), 0, 999, fraPlate);
    row(pl, 2, fraPlate, QStringLiteral("プレートの孔径  D ＝"), imnBR3_33, mm(fraPlate));
    left->addWidget(fraPlate);

    auto* fraMethod = new QGroupBox(QStringLiteral("プレート検討式の選択"), FrameButton);
    auto* ml = new QHBoxLayout(fraMethod);
    auto* group = new QButtonGroup(this);
    const char* methods[] = {"日本アンカー協会", "等分布荷重モデル", "集中荷重モデル"};
    // The button id doubles as the stored KD_CalcType, so the order of the captions must not
    // change: 0, 1 and 2 select the method everywhere below.
    for (int i = 0; i < 3; ++i) {
        OptPCalcType[size_t(i)] = new QRadioButton(QString::fromUtf8(methods[i]), fraMethod);
        OptPCalcType[size_t(i)]->setObjectName(QStringLiteral("OptPCalcType_%1").arg(i));
        group->addButton(OptPCalcType[size_t(i)], i);
        ml->addWidget(OptPCalcType[size_t(i)]);
    }
    auto* cmdPlate = ui::explanationButton(fraMethod, QStringLiteral("CmdPlate"));
    ml->addWidget(cmdPlate);
    left->addWidget(fraMethod);

    auto* fraSize = new QGroupBox(QStringLiteral("支圧板寸法"), FrameButton);
    auto* sl = new QGridLayout(fraSize);
    FrameKajyuModel = new QWidget(fraSize);
    FrameKajyuModel->setObjectName(QStringLiteral("FrameKajyuModel"));
    auto* kl = new QHBoxLayout(FrameKajyuModel);
    kl->setContentsMargins(0, 0, 0, 0);
    // By this formula G = 100 and Dr = 60 give X = 20, while G = 60 and Dr = 80 give X = -10, the
    // case the red message is written for. The frame is shown for method 0 only.
    kl->addWidget(label(QStringLiteral("X = (G − Dr) / 2 ＝"), FrameKajyuModel));
    lblx = label(QString(), FrameKajyuModel, QStringLiteral("lblx"));
    kl->addWidget(lblx);
    kl->addWidget(label(QStringLiteral("(mm)"), FrameKajyuModel));
    lblMessage = label(QStringLiteral("X≦0より、せん断力・曲げモーメントは発生しない。"), FrameKajyuModel,
                       QStringLiteral("lblMessage"));
    ui::setForeColor(*lblMessage, ui::rgb(255, 0, 0));
    kl->addWidget(lblMessage);
    kl->addStretch();
    sl->addWidget(FrameKajyuModel, 0, 0, 1, 3);
    FrameToubunpu = new QWidget(fraSize);
    FrameToubunpu->setObjectName(QStringLiteral("FrameToubunpu"));
    auto* tl = new QHBoxLayout(FrameToubunpu);
    tl->setContentsMargins(0, 0, 0, 0);
    tl->addWidget(label(QStringLiteral("上部プレート辺長  u' ＝"), FrameToubunpu));
    imNuDash = numberBox(QStringLiteral("imNuDash"), QStringLiteral("##0"), 0, 999, FrameToubunpu);
    tl->addWidget(imNuDash);
    tl->addWidget(label(QStringLiteral("(mm)"), FrameToubunpu));
    tl->addStretch();
    sl->addWidget(FrameToubunpu, 1, 0, 1, 3);
    lblU_ = label(QStringLiteral("プレート辺長"), fraSize, QStringLiteral("lblU"));
    imnBR3_34 = numberBox(QStringLiteral("imnBR3_34"), QStringLiteral("###0"), 0, 9999, fraSize);
    lblBR3_34 = label(QStringLiteral("(mm)"), fraSize, QStringLiteral("lblBR3_34"));
    sl->addWidget(lblU_, 2, 0);
    sl->addWidget(imnBR3_34, 2, 1);
    sl->addWidget(lblBR3_34, 2, 2);
    lblT2_ = label(QStringLiteral("プレート厚さ"), fraSize, QStringLiteral("lblT2"));
    imnBR3_35 = numberBox(QStringLiteral("imnBR3_35"), QStringLiteral("###0"), 0, 9999, fraSize);
    lblBR3_35 = label(QStringLiteral("(mm)"), fraSize, QStringLiteral("lblBR3_35"));
    sl->addWidget(lblT2_, 3, 0);
    sl->addWidget(imnBR3_35, 3, 1);
    sl->addWidget(lblBR3_35, 3, 2);
    left->addWidget(fraSize);

    auto* pics = new QVBoxLayout;
    PicModel = pictureLabel(QStringLiteral("PicModel"), this);
    PicPlate = pictureLabel(QStringLiteral("PicPlate"), this);
    pics->addWidget(PicModel);
    pics->addWidget(PicPlate);
    pics->addStretch();
    upper->addLayout(pics);

    auto* bl = new QHBoxLayout;
    bl->addStretch();
    auto* cmdCalc = button(QStringLiteral("CmdCalc"), QStringLiteral("寸法自動算出"), this);
    bl->addWidget(cmdCalc);
    cmdBR3_36 = makeOutputButtons(QStringLiteral("cmdBR3_36"), QStringLiteral("報告書出力"), this);
    for (auto* b : cmdBR3_36)
        bl->addWidget(b);
    auto* ok = button(QStringLiteral("cmdBR3_37"), QStringLiteral("OK"), this);
    auto* cancel = button(QStringLiteral("CmdCancel"), QStringLiteral("キャンセル"), this);
    bl->addWidget(ok);
    bl->addWidget(cancel);
    root->addLayout(bl);

    // The two flags say what to rerun after storing: the pedestal check, then the plate check. The
    // heights h1 to h3 rerun neither; they are stored and then judged when a report is requested.
    bindStore(imnBR3_23, &typHanInf::KD_t1, true, false);
    bindStore(imnBR3_27, &typHanInf::KD_h1, false, false);
    bindStore(imnBR3_28, &typHanInf::KD_h2, false, false);
    bindStore(imnBR3_29, &typHanInf::KD_h3, false, false);
    bindStore(imnBR3_31, &typHanInf::KD_Dr, false, true);
    bindStore(imnBR3_32, &typHanInf::KD_G, false, true);
    bindStore(imnBR3_33, &typHanInf::KD_D, false, true);
    bindStore(imNuDash, &typHanInf::KD_uDash, false, true);
    bindStore(imnBR3_34, &typHanInf::KD_u, false, true);
    bindStore(imnBR3_35, &typHanInf::KD_t2, false, true);
    // The load position a has its own handlers because it also determines b and must stay within
    // L.
    connect(imnBR3_24, &ui::NumberBox::changed, this, [this] { ui::guard(this, [this] { aChanged(); }); });
    connect(imnBR3_24, &ui::EntryBox::validate, this,
            [this](bool* cancel) { ui::guard(this, [&] { aValidate(cancel); }); });
    // The group signals both the button switched off and the one switched on; only the latter is
    // handled, so one change of method runs the handler once.
    connect(group, &QButtonGroup::idToggled, this, [this](int i, bool on) {
        if (on)
            ui::guard(this, [&] { OptPCalcType_Click(i); });
    });
    connect(cmdt, &QPushButton::clicked, this, [this, cmdt] {
        ui::guard(this, [&] {
            float top = float(cmdt->y() + cmdt->height() + y() + 500);
            float leftPos = float(cmdt->x() + x() - 2250);
            frmHosokuPlateAtu::ShowForm(top, leftPos, this);
        });
    });
    connect(cmdPlate, &QPushButton::clicked, this, [this] {
        ui::guard(this, [this] {
            DlgDaizaPlate dlg(this);
            dlg.exec();
        });
    });
    connect(cmdCalc, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { CmdCalc_Click(); }); });
    for (int i = 0; i < 3; ++i)
        connect(cmdBR3_36[size_t(i)], &QPushButton::clicked, this,
                [this, i] { ui::guard(this, [&] { cmdBR3_36_Click(i); }); });
    connect(ok, &QPushButton::clicked, this, [this] {
        ui::guard(this, [this] {
            // The whole edited record is taken over in one step. accept() does not pass through
            // reject(), so the backup is not restored over it.
            state().HanInf = rec_;
            accept();
        });
    });
    connect(cancel, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { reject(); }); });
}

void frmBR3::bindStore(ui::NumberBox* box, float typHanInf::*member, bool daiza, bool plate)
{
    connect(box, &ui::NumberBox::changed, this, [this, box, member, daiza, plate] {
        ui::guard(this, [&] {
            // An emptied box leaves the last stored number in rec_, but the requested calculations
            // still run. Storing comes first because both calculations read rec_.
            if (box->value())
                rec_.*member = float(*box->value());
            if (daiza)
                runCalcDaiza();
            if (plate)
                runCalcPlate();
        });
    });
}

float frmBR3::spanL() const
{
    // L is the sum of the two distances in the selected result, for example n = 300 and m = 200
    // give 500. It comes from the shared state, not from rec_, so editing here never changes it.
    const steel::typKHRes& sel = state().Steel.KHResSel;
    return sel.KHres_n + sel.KHres_m;
}

void frmBR3::Form_Load()
{
    mSubHanryoku::ModuleState& st = state();
    // Two copies are needed: rec_ changes with the input, while backup_ must stay as loaded. The
    // report buttons write to the shared state before the window closes, and cancelling has to
    // undo that.
    backup_ = st.HanInf;
    rec_ = st.HanInf;
    if (st.SIunit == 1)
        ui::SetFormUnitCaptions(*this);
    imnBR3_26->setValue(double(spanL()));
    // The boxes are filled from a fixed copy, since setting one box can run a handler that changes
    // rec_ before the next box is filled.
    const typHanInf start = rec_;
    const std::pair<ui::NumberBox*, float> boxes[] = {
        {imnBR3_23, start.KD_t1}, {imnBR3_24, start.KD_a}, {imnBR3_27, start.KD_h1}, {imnBR3_28, start.KD_h2},
        {imnBR3_29, start.KD_h3}, {imnBR3_31, start.KD_Dr}, {imnBR3_32, start.KD_G}, {imnBR3_33, start.KD_D},
        {imnBR3_34, start.KD_u},  {imnBR3_35, start.KD_t2}};
    // Unset fields are skipped so their boxes stay empty instead of showing the sentinel.
    for (const auto& [box, v] : boxes)
        if (v != kUnset)
            ui::SetNumberBoxValue(*box, std::optional<double>(v));
    showModelPicture();
    // The stored method is clamped because it indexes a three-element array: -1 becomes 0 and 5
    // becomes 2.
    OptPCalcType[size_t(std::clamp<int>(start.KD_CalcType, 0, 2))]->setChecked(true);
    // Called directly as well, so that pictures, frames and plate results do not depend on the
    // signal from setChecked. Running it twice with the same index gives the same state.
    OptPCalcType_Click(std::clamp<int>(start.KD_CalcType, 0, 2));
    if (start.KD_uDash != kUnset)
        ui::SetNumberBoxValue(*imNuDash, std::optional<double>(start.KD_uDash));
    arrangePlateFrames(rec_.KD_CalcType);
    const bool outputs = ResultOutput::available();
    for (auto* b : cmdBR3_36)
        b->setEnabled(outputs);
}

void frmBR3::aChanged()
{
    // b is cleared first, so it stays blank whenever a is empty, not positive or larger than L.
    imnBR3_25->clearValue();
    if (!imnBR3_24->value())
        return;
    rec_.KD_a = float(*imnBR3_24->value());
    if (!(rec_.KD_a > 0))
        return;
    const float L = spanL();
    // With L = 500, a = 200 gives b = 300. a equal to L is accepted and gives b = 0; a larger
    // value shows no b and is rejected later by aValidate.
    if (L >= rec_.KD_a) {
        rec_.KD_b = L - rec_.KD_a;
        imnBR3_25->setValue(double(rec_.KD_b));
    }
    runCalcDaiza();
}

void frmBR3::aValidate(bool* cancel)
{
    // Runs when the box is about to be left. An empty box is let through even if rec_ still holds
    // an earlier value, so the user can clear it and move on.
    if (spanL() < rec_.KD_a && !imnBR3_24->text().isEmpty()) {
        msg::MsgBox(QStringLiteral("入力範囲を超えました。Lの範囲で入力して下さい。"), msg::vbOKOnly | msg::vbExclamation,
                    QStringLiteral("入力エラー"));
        // The rejected value must not stay in the record, so the field returns to unset while the
        // cancel flag refuses the entry.
        rec_.KD_a = kUnset;
        *cancel = true;
    }
}

void frmBR3::runCalcDaiza()
{
    // Without a result the height captions keep their previous text.
    const auto caps = steel::CalcDaiza(rec_);
    if (!caps)
        return;
    lblH[0]->setText(caps->h1);
    lblH[1]->setText(caps->h2);
    lblH[2]->setText(caps->h3);
}

void frmBR3::runCalcPlate()
{
    const steel::PlateCaptions c = steel::CalcPlate(rec_);
    // The X caption and its message belong to method 0; for the other methods their frame is
    // hidden and they are left alone.
    if (rec_.KD_CalcType == 0) {
        lblx->setText(c.x);
        lblMessage->setVisible(c.xMessageVisible);
    }
    // This tests whether the calculation has an opinion at all. An absent value leaves the boxes
    // as they are; a present one, true or false, sets the boxes together with their captions and
    // units.
    if (c.uT2Enabled) {
        // -1 is the Visual Basic form of True, passed here as the flag for enabling.
        const int16_t flag = *c.uT2Enabled ? -1 : 0;
        ui::CommonControl::EnableControl(flag, *imnBR3_34);
        ui::CommonControl::EnableControl(flag, *imnBR3_35);
        for (QWidget* w : {static_cast<QWidget*>(lblU_), static_cast<QWidget*>(lblT2_),
                           static_cast<QWidget*>(lblBR3_34), static_cast<QWidget*>(lblBR3_35)})
            w->setEnabled(*c.uT2Enabled);
    }
    lblBR3_34->setText(c.u);
    lblBR3_35->setText(c.t2);
}

void frmBR3::showModelPicture()
{
    const int kind = rec_.KH_Kouzai != 0 ? 1 : 0;
    // Pictures 1 and 2 serve methods 0 and 2, pictures 3 and 4 serve method 1. A non-zero
    // KH_Kouzai with method 1 gives kind = 1 and so picture 4.
    showPicture(*PicModel, QStringLiteral("pedestal_model_%1").arg(rec_.KD_CalcType == 1 ? kind + 3 : kind + 1));
}

void frmBR3::arrangePlateFrames(int method)
{
    // Method 2 shows neither frame. Method 1 has a separate upper plate length, so the common
    // length and thickness boxes are renamed to the lower plate.
    FrameKajyuModel->setVisible(method == 0);
    FrameToubunpu->setVisible(method == 1);
    lblU_->setText(method == 1 ? QStringLiteral("下部プレート辺長") : QStringLiteral("プレート辺長"));
    lblT2_->setText(method == 1 ? QStringLiteral("下部プレート厚さ") : QStringLiteral("プレート厚さ"));
}

void frmBR3::OptPCalcType_Click(int index)
{
    // Must be stored first: showModelPicture and runCalcPlate read the method from rec_, not from
    // the argument.
    rec_.KD_CalcType = int16_t(index);
    showPicture(*PicPlate, QStringLiteral("pedestal_plate_%1").arg(index + 1));
    showModelPicture();
    arrangePlateFrames(index);
    runCalcPlate();
}

void frmBR3::CmdCalc_Click()
{
    mSubHanryoku::ModuleState& st = state();
    int16_t kind = rec_.KH_Kouzai;
    // n and m come from the selected result, or from the entered values when KH_nmCalcType is not
    // 0.
    float n = rec_.KH_nmCalcType == 0 ? st.Steel.KHResSel.KHres_n : rec_.KH_n;
    float m = rec_.KH_nmCalcType == 0 ? st.Steel.KHResSel.KHres_m : rec_.KH_m;
    float alfa = rec_.KH_alfa;
    float G1 = rec_.KDcalc_G1, G2 = rec_.KDcalc_G2, E1 = rec_.KDcalc_E1, E2 = rec_.KDcalc_E2, D = rec_.KDcalc_D;
    int16_t rounding = rec_.KDcalc_MarumeType;
    float a = 0, h1 = 0, h2 = 0, h3 = 0;
    // The dialog works on local variables, so leaving it without confirming keeps rec_ and the
    // boxes unchanged.
    if (!frmCalcDaiza::ShowForm(kind, G1, G2, E1, E2, D, n, m, alfa, a, h1, h2, h3, rounding, this))
        return;
    // The dialog's own inputs are kept in the record so that they are offered again next time; n,
    // m and alfa are not written back.
    rec_.KDcalc_G1 = G1;
    rec_.KDcalc_G2 = G2;
    rec_.KDcalc_E1 = E1;
    rec_.KDcalc_E2 = E2;
    rec_.KDcalc_D = D;
    rec_.KDcalc_MarumeType = rounding;
    // All four results go into rec_ before any box is set. A recalculation started by the first
    // box then already sees the matching heights; setting a also brings b up to date through
    // aChanged.
    rec_.KD_a = a;
    rec_.KD_h1 = h1;
    rec_.KD_h2 = h2;
    rec_.KD_h3 = h3;
    ui::SetNumberBoxValue(*imnBR3_24, std::optional<double>(a));
    ui::SetNumberBoxValue(*imnBR3_27, std::optional<double>(h1));
    ui::SetNumberBoxValue(*imnBR3_28, std::optional<double>(h2));
    ui::SetNumberBoxValue(*imnBR3_29, std::optional<double>(h3));
}

void frmBR3::cmdBR3_36_Click(int index)
{
    mSubHanryoku::ModuleState& st = state();
    const QString title = QStringLiteral("入力条件エラー");
    // The report call below is not given rec_, so the record goes to the shared state first. It
    // stays there even if a check stops the report, until OK confirms it or cancelling restores
    // the backup.
    st.HanInf = rec_;
    // A non-zero code is a hard stop: the message is shown and no report follows.
    const int code = steel::CheckInputData(rec_);
    if (code != 0) {
        msg::MsgBox(steel::InputCheckMessage(code, rec_), msg::vbOKOnly | msg::vbExclamation, title);
        return;
    }
    QString unmet;
    // Unmet conditions are only a warning. They are listed in the message, and OK continues with
    // the report.
    if (!steel::CheckJouken(rec_, unmet)) {
        const QString text = QStringLiteral("以下の条件が満足していません。\r\r-----------------------\r") + unmet
                             + QStringLiteral("-----------------------\r\r計算を続けますか？");
        if (msg::MsgBox(text, msg::vbOKCancel | msg::vbExclamation, title) != msg::vbOK)
            return;
    }
    st.HaraOutputIndex = int16_t(index);
    int16_t choice = int16_t(index);
    if (!frmBR5::ShowForm(choice, this))
        return;
    // 3 for choice 0, otherwise 4; the bracket window uses 1 and 2 in this place.
    runSteelReport(*output_, index, 1, choice == 0 ? 3 : 4);
}

void frmBR3::restoreBackup()
{
    // Puts back the entire record, including anything a report button has already copied into the
    // shared state.
    state().HanInf = backup_;
}

void frmBR3::closeEvent(QCloseEvent* event)
{
    if (isBusy()) {
        event->ignore();
        return;
    }
    // The close box acts as "キャンセル".
    restoreBackup();
    // The base handler calls reject() for a visible dialog, so the backup may be restored twice;
    // the second time writes the same values.
    QDialog::closeEvent(event);
}

void frmBR3::reject()
{
    // Escape and the cancel button come here without a close event, so the busy test and the
    // restore are needed in this path too.
    if (isBusy())
        return;
    restoreBackup();
    QDialog::reject();
}

} // namespace kovo
