/*
 * Edits the bracket and weld conditions on a working copy, rec_, of the shared record
 * state().HanInf. Form_Load takes the copy and fills the widgets; the handlers then write entries
 * to rec_ and refresh what depends on them. Lever arms, allowable stress and weld results go
 * straight to the shared state, where RefreshWeldCheck reads the arms again, so StoreLeverArms has
 * to run before it. OK stores rec_ in HanInf. The calculation button checks the input, stores
 * rec_, opens frmBR2 and takes the record back afterwards.
 */
#include "reaction/forms/frmbr1.h"
#include "reaction/steel/siunitscope.h"

#include "reaction/forms/bracketnotes.h"
#include "reaction/forms/explanations.h"
#include "reaction/forms/formregistry.h"
#include "reaction/forms/frmbr2.h"
#include "reaction/forms/steelparts.h"
#include "reaction/frame/framehelpers.h"
#include "reaction/state/modulestate.h"
#include "reaction/steel/bracketcheck.h"
#include "reaction/steel/bracketinputs.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "platform/grid/sheetmodel.h"
#include "platform/msg/messagebox.h"
#include "ui/commoncontrol.h"
#include "ui/formunits.h"
#include "ui/guard.h"
#include "ui/numberbox.h"
#include "platform/grid/gridlimits.h"
#include "ui/sheetview.h"
#include "ui/showform.h"
#include "ui/flatbutton.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace kovo {

using mSubHanryoku::state;
using namespace steelparts;

namespace {

// Marks a number in the record that has not been entered. It is compared exactly and must be
// tested before display, or the marker itself would appear in a cell or box.
constexpr float kUnset = vb::UnsetSingle;
const QString ErrorTitle = QStringLiteral("入力条件エラー");


// The default pattern shows whole numbers; "0.0" keeps one decimal, so 12.34 appears as 12.3.
QString num(double v, const char* pattern = "0")
{
    return vb::Format(v, QString::fromLatin1(pattern));
}

// Puts two exclusive radio buttons into the box and hands the new button group back through the
// reference, so that build can connect to it. The ids 0 and 1 double as the values stored in the
// record, so the order of the captions must not change. The box gets its layout here and must not
// have one already.
std::array<QRadioButton*, 2> options(QGroupBox* box, const QString& name, const char* a, const char* b,
                                     QButtonGroup*& group)
{
    auto* l = new QHBoxLayout(box);
    group = new QButtonGroup(box);
    std::array<QRadioButton*, 2> r{};
    const char* caps[] = {a, b};
    for (int i = 0; i < 2; ++i) {
        r[size_t(i)] = new QRadioButton(QString::fromUtf8(caps[i]), box);
        r[size_t(i)]->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i));
        group->addButton(r[size_t(i)], i);
        l->addWidget(r[size_t(i)]);
    }
    return r;
}

} // namespace

// The condition sheet: upper and lower bracket in columns 2 and 3; rows 4
// and 5 are computed; row 7 is entered for a plate bracket only (its
// thickness; an angle bracket shows its computed angle there); the bracket
// counts of rows 8 and 9 have one value, in the upper column.
TV_GRID_LIMITS(bracketConditions, "frmBR1", "SprdJyouken",
               {grid::ColumnLimit::number(2, 3, 0, 100, 0).rows(1, 1),
                grid::ColumnLimit::number(2, 3, 0, 9999, 0).rows(2, 3),
                grid::ColumnLimit::number(2, 3, 0, 9999, 0).rows(6, 6),
                grid::ColumnLimit::number(2, 3, 1, 99, 0).rows(7, 7).lockedInSomeStates(), // a plate bracket only
                grid::ColumnLimit::number(2, 2, 0, 9, 0).rows(8, 9)})

frmBR1::frmBR1(QWidget* owner) : QDialog(owner), sheet_(std::make_unique<grid::SheetModel>(3, 9))
{
    setObjectName(QStringLiteral("frmBR1"));
    setWindowTitle(QStringLiteral("ブラケットの計算条件"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The widgets have to exist before Form_Load fills them, and the signals are connected by
    // then, so loading also runs the handlers.
    build();
    ui::guard(this, [this] { Form_Load(); });
}

frmBR1::~frmBR1()
{
    // The members, sheet_ among them, are destroyed before the QDialog base deletes its child
    // widgets. Detaching the sheet here keeps the view from holding a pointer to a deleted model
    // in between.
    SprdJyouken->setSheet(nullptr);
}

// Registers the dialog with the library's own registry while it is open; the stack object ends
// with the call.
void frmBR1::ShowForm(QWidget* owner)
{
    frmBR1 dlg(owner);
    ui::showModal(dlg, formRegistry());
}

void frmBR1::build()
{
    auto* root = new QVBoxLayout(this);
    // Ties the window size to the layout, so the window shrinks or grows when Form_Load hides or
    // shows FrameSyutyu.
    root->setSizeConstraint(QLayout::SetFixedSize);
    auto* upper = new QHBoxLayout;
    root->addLayout(upper);
    auto* left = new QVBoxLayout;
    upper->addLayout(left);

    auto* opts = new QHBoxLayout;
    // The groups are only needed while building, for the connections further down; the group boxes
    // own them.
    QButtonGroup* gBraket = nullptr;
    QButtonGroup* gDB1 = nullptr;
    auto* fraBraket = new QGroupBox(QStringLiteral("ブラケット鋼材"), this);
    OptBraket = options(fraBraket, QStringLiteral("OptBraket"), "山形鋼（等辺・不等辺）", "鋼板", gBraket);
    auto* fraDB1 = new QGroupBox(QStringLiteral("腹起こし自重の作用位置(DB1)"), this);
    OptDB1 = options(fraDB1, QStringLiteral("OptDB1"), "H + w", "H / 2 + w", gDB1);
    opts->addWidget(fraBraket);
    opts->addWidget(fraDB1);
    left->addLayout(opts);

    // The condition sheet.
    grid::SheetModel& s = *sheet_;
    s.setText(1, grid::SheetModel::HeadingRow, QStringLiteral("記号"));
    s.setText(2, grid::SheetModel::HeadingRow, QStringLiteral("上部"));
    s.setText(3, grid::SheetModel::HeadingRow, QStringLiteral("下部"));
    s.setColumnWidth(0, 52);
    s.setColumnWidth(1, 9);
    s.setColumnWidth(2, 8);
    s.setColumnWidth(3, 8);
    // Element 0 is a filler so that the index equals the sheet row. The titles of rows 3, 6 and 7
    // are starting texts that SetSheetLabels replaces according to the bracket steel.
    const char* titles[] = {"", "アンカー荷重の負担率", "充填材の厚さ", "上弦材の長さ", "腹起こし自重の作用位置",
                            "アンカー荷重の作用位置", "縦材の長さ", "斜材の角度",
                            "腹起こし自重を負担するﾌﾞﾗｹｯﾄ枚数 (アンカー1本分)",
                            "ｱﾝｶｰ荷重を負担するﾌﾞﾗｹｯﾄ枚数 (アンカー1本分)"};
    const char* symbols[] = {"", "(%)", "w(mm)", "AB(mm)", "DB1(mm)", "DB2(mm)", "BC(mm)", "θ(°)", "NB1(枚)", "NB2(枚)"};
    // Upper limits by row. The 89.9 of row 7 is for an angle in degrees; SetSheetLabels sets a new
    // range when the row holds a plate thickness.
    const double maxima[] = {0, 100, 9999, 9999, 0, 0, 9999, 89.9, 9, 9};
    for (int r = 1; r <= 9; ++r) {
        s.setText(0, r, QString::fromUtf8(titles[r]));
        s.setText(1, r, QString::fromUtf8(symbols[r]));
        s.setLocked(1, r, true);
        for (int c = 2; c <= 3; ++c) {
            s.setCellType(c, r, grid::CellType::Number);
            s.setDecimals(c, r, 0);
            s.setNumberRange(c, r, 0, maxima[r]);
        }
    }
    // Rows 4 and 5 show the lever arms written by showDB, so they are locked and have one decimal.
    for (int c = 2; c <= 3; ++c) {
        s.setLocked(c, 4, true);
        s.setLocked(c, 5, true);
        s.setDecimals(c, 4, 1);
        s.setDecimals(c, 5, 1);
    }
    s.setLocked(3, 8, true);
    s.setLocked(3, 9, true);
    SprdJyouken = new ui::SheetView(this);
    SprdJyouken->setObjectName(QStringLiteral("SprdJyouken"));
    SprdJyouken->setSheet(sheet_.get());
    ui::CommonControl::SetSpreadStyle(*SprdJyouken);
    SprdJyouken->setMinimumSize(640, 270);
    auto* sheetRow = new QHBoxLayout;
    sheetRow->addWidget(SprdJyouken);
    auto* notes = new QVBoxLayout;
    auto* futan = ui::explanationButton(this, QStringLiteral("VmFlatBtnFutanritu"));
    auto* maisuu = ui::explanationButton(this, QStringLiteral("VmFlatBtnMaisuu"));
    Cmdt = ui::explanationButton(this, QStringLiteral("Cmdt"));
    for (QPushButton* b : std::initializer_list<QPushButton*>{futan, Cmdt, maisuu})
        notes->addWidget(b);
    notes->addStretch();
    sheetRow->addLayout(notes);
    left->addLayout(sheetRow);
    // Edits reach the record through sheetChanged, which gets the cell position and reads the text
    // back from the model.
    connect(SprdJyouken, &ui::SheetView::changed, this,
            [this](int col, int row) { ui::guard(this, [&] { sheetChanged(col, row); }); });
    connect(futan, &QPushButton::clicked, this, [this] {
        ui::guard(this, [this] {
            frmHosokuFutanritu dlg(this);
            dlg.exec();
        });
    });
    connect(maisuu, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { frmHosokuHTML::ShowForm(0, this); }); });
    connect(Cmdt, &QPushButton::clicked, this, [this] {
        ui::guard(this, [this] {
            float top = float(Cmdt->y() + y() + 680);
            float leftPos = float(Cmdt->x() + x() - 2250);
            frmHosokuPlateAtu::ShowForm(top, leftPos, this);
        });
    });

    // The picture of the bracket and the waler section.
    auto* pic = new QVBoxLayout;
    PicBraket = pictureLabel(QStringLiteral("PicBraket"), this);
    pic->addWidget(PicBraket);
    // Empty for now; Form_Load writes the waler section into it.
    lblBR1_14 = label(QString(), this, QStringLiteral("lblBR1_14"));
    pic->addWidget(lblBR1_14);
    pic->addStretch();
    upper->addLayout(pic);

    // The weld of the lower bracket.
    auto* fraWeld = new QGroupBox(QStringLiteral("溶接部の設定（下部ブラケット）"), this);
    fraWeld->setObjectName(QStringLiteral("FrameYousetsu"));
    auto* wl = new QGridLayout(fraWeld);
    ChkSameBC = new QCheckBox(QStringLiteral("溶接長は縦材の長さ BC（下部）と同じにする"), fraWeld);
    ChkSameBC->setObjectName(QStringLiteral("ChkSameBC"));
    wl->addWidget(ChkSameBC, 0, 0, 1, 6);
    wl->addWidget(label(QStringLiteral("溶接長"), fraWeld), 1, 0);
    wl->addWidget(label(QStringLiteral("L'  ＝"), fraWeld), 1, 1);
    imNBR_Yousetu = numberBox(QStringLiteral("imNBR_Yousetu"), QStringLiteral("###0.0"), 0, 9999.9, fraWeld);
    wl->addWidget(imNBR_Yousetu, 1, 2);
    LblYousetu1 = label(QStringLiteral("(mm)"), fraWeld, QStringLiteral("LblYousetu_1"));
    wl->addWidget(LblYousetu1, 1, 3, 1, 3);
    auto* kuiCap = label(QStringLiteral("鋼管杭の厚さ"), fraWeld);
    wl->addWidget(kuiCap, 2, 0, 1, 2);
    imNKuiAtu = numberBox(QStringLiteral("imNKuiAtu"), QStringLiteral("#0.0"), 0, 99.9, fraWeld);
    wl->addWidget(imNKuiAtu, 2, 2);
    auto* kuiUnit = label(QStringLiteral("(mm)"), fraWeld);
    wl->addWidget(kuiUnit, 2, 3);
    // Caption and unit of the pile thickness are kept so that OptBraket_Click can grey them out
    // together with the box.
    kuiLabels_ = {kuiCap, kuiUnit};
    wl->addWidget(label(QStringLiteral("脚長"), fraWeld), 3, 0);
    wl->addWidget(label(QStringLiteral("D ＝"), fraWeld), 3, 1);
    imNBR_D = numberBox(QStringLiteral("imNBR_D"), QStringLiteral("#0.0"), 0, 99.9, fraWeld);
    wl->addWidget(imNBR_D, 3, 2);
    wl->addWidget(label(QStringLiteral("(mm)"), fraWeld), 3, 3);
    LblKyakutyouSankou = label(QString(), fraWeld, QStringLiteral("LblKyakutyouSankou"));
    wl->addWidget(LblKyakutyouSankou, 3, 4);
    CmdKaisetu = ui::explanationButton(fraWeld, QStringLiteral("CmdKaisetu"));
    wl->addWidget(CmdKaisetu, 3, 5);
    wl->addWidget(label(QStringLiteral("見込み許容せん断応力度"), fraWeld), 4, 0, 1, 6);
    auto* tauRow = new QHBoxLayout;
    tauRow->addWidget(label(QStringLiteral("τa ＝"), fraWeld));
    // Holds the base value from GetTauA; lblBR1_4 behind the factor holds the result from
    // GetTauAk.
    lblBR1_3 = label(QString(), fraWeld, QStringLiteral("lblBR1_3"));
    tauRow->addWidget(lblBR1_3);
    tauRow->addWidget(label(QStringLiteral("x"), fraWeld));
    imNBR_TauKeisuu = numberBox(QStringLiteral("imNBR_TauKeisuu"), QStringLiteral("0.00"), 0, 9.99, fraWeld, 50);
    tauRow->addWidget(imNBR_TauKeisuu);
    tauRow->addWidget(label(QStringLiteral("＝"), fraWeld));
    lblBR1_4 = label(QString(), fraWeld, QStringLiteral("lblBR1_4"));
    tauRow->addWidget(lblBR1_4);
    tauRow->addWidget(label(QStringLiteral("(N/mm²)"), fraWeld));
    auto* taua = ui::explanationButton(fraWeld, QStringLiteral("CmdTaua"));
    tauRow->addWidget(taua);
    tauRow->addStretch();
    wl->addLayout(tauRow, 5, 0, 1, 6);
    lblTanHantei = label(QString(), fraWeld, QStringLiteral("lblTanHantei"));
    wl->addWidget(lblTanHantei, 6, 0, 1, 6);
    QButtonGroup* gSyousa = nullptr;
    QButtonGroup* gYousetsu = nullptr;
    auto* fraSyousa = new QGroupBox(QStringLiteral("照査方法"), fraWeld);
    OptSyousa = options(fraSyousa, QStringLiteral("OptSyousa"), "合成応力", "せん断力のみ", gSyousa);
    auto* syousaNote = ui::explanationButton(fraSyousa, QStringLiteral("CmdBracketSyousa"));
    // Uses the layout that options has just installed in this box, so the call to options must
    // come first.
    fraSyousa->layout()->addWidget(syousaNote);
    // The maker's support page has no known address: the button stays hidden.
    auto* kaiken = button(QStringLiteral("VmFlatBtnKaiken"), QStringLiteral("会検情報"), fraSyousa);
    kaiken->hide();
    wl->addWidget(fraSyousa, 7, 0, 1, 6);
    auto* fraYousetsu = new QGroupBox(QStringLiteral("溶接箇所"), fraWeld);
    optBR1_1 = options(fraYousetsu, QStringLiteral("optBR1_1"), "片側溶接", "両側溶接", gYousetsu);
    wl->addWidget(fraYousetsu, 8, 0, 1, 6);
    PicYousetsu = pictureLabel(QStringLiteral("PicYousetsu"), fraWeld);
    wl->addWidget(PicYousetsu, 0, 6, 8, 1);
    lblNodoatu = label(QString(), fraWeld, QStringLiteral("lblNodoatu"));
    wl->addWidget(lblNodoatu, 8, 6);
    left->addWidget(fraWeld);

    FrameSyutyu = new QGroupBox(QStringLiteral("腹起こし（集中荷重)"), this);
    FrameSyutyu->setObjectName(QStringLiteral("FrameSyutyu"));
    auto* cl = new QHBoxLayout(FrameSyutyu);
    cl->addWidget(label(QStringLiteral("腹起こし余裕長(片側)  l' ＝"), FrameSyutyu));
    imNYoyuu = numberBox(QStringLiteral("imNYoyuu"), QStringLiteral("#0.00"), 0, 99.99, FrameSyutyu);
    cl->addWidget(imNYoyuu);
    cl->addWidget(label(QStringLiteral("(m) "), FrameSyutyu));
    cl->addWidget(label(QStringLiteral("[ 腹起こし全長  l＋2・l' ＝"), FrameSyutyu));
    imTZentyou = numberBox(QStringLiteral("imTZentyou"), QStringLiteral("##0.00"), 0, 999.99, FrameSyutyu);
    // The total length is derived from the margin, so the box takes neither typing nor focus.
    imTZentyou->setReadOnly(true);
    imTZentyou->setFocusPolicy(Qt::NoFocus);
    cl->addWidget(imTZentyou);
    cl->addWidget(label(QStringLiteral("(m)  ]"), FrameSyutyu));
    cl->addStretch();
    root->addWidget(FrameSyutyu);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* calc = button(QStringLiteral("cmdBR1_15"), QStringLiteral("計算"), this);
    auto* ok = button(QStringLiteral("CmdOK"), QStringLiteral("OK"), this);
    auto* cancel = button(QStringLiteral("CmdCancel"), QStringLiteral("キャンセル"), this);
    buttons->addWidget(calc);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    root->addLayout(buttons);

    connect(calc, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { cmdBR1_15_Click(); }); });
    // OK commits the working copy as it stands; the checks for missing input and geometry belong
    // to cmdBR1_15_Click.
    connect(ok, &QPushButton::clicked, this, [this] {
        ui::guard(this, [this] {
            state().HanInf = rec_;
            accept();
        });
    });
    // Drops rec_ and leaves HanInf alone. Whatever an earlier calculation stored there stays,
    // since cmdBR1_15_Click commits before it opens frmBR2.
    connect(cancel, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { reject(); }); });
    // A change of choice toggles two buttons, one off and one on; reacting to the second alone
    // runs the handler once. The signal also comes when setChecked is called from code, as in
    // Form_Load.
    connect(gBraket, &QButtonGroup::idToggled, this, [this](int i, bool on) {
        if (on)
            ui::guard(this, [&] { OptBraket_Click(i); });
    });
    connect(gDB1, &QButtonGroup::idToggled, this, [this](int i, bool on) {
        if (on)
            ui::guard(this, [&] { OptDB1_Click(i); });
    });
    connect(gSyousa, &QButtonGroup::idToggled, this, [this](int i, bool on) {
        if (!on)
            return;
        // The id is the stored method: 0 for combined stress, 1 for shear alone.
        ui::guard(this, [&] {
            rec_.BR_SyousaType = int16_t(i);
            RefreshWeldCheck();
        });
    });
    connect(gYousetsu, &QButtonGroup::idToggled, this, [this](int i, bool on) {
        if (!on)
            return;
        ui::guard(this, [&] {
            // The weld type is stored first, because both the picture number and the weld check
            // are taken from rec_.
            rec_.BR_typYousetsu = int16_t(i);
            SetWeldPicture();
            RefreshWeldCheck();
        });
    });
    // The clicked signal comes from the user and not from setChecked, so Form_Load can set the box
    // without overwriting the weld length.
    connect(ChkSameBC, &QCheckBox::clicked, this, [this] { ui::guard(this, [this] { ChkSameBC_Click(); }); });
    connect(syousaNote, &QPushButton::clicked, this, [this] {
        ui::guard(this, [this] {
            DlgBracketSyousa dlg(this);
            dlg.exec();
        });
    });
    connect(taua, &QPushButton::clicked, this, [this] {
        ui::guard(this, [this] {
            frmTauRitu dlg(this);
            dlg.exec();
        });
    });
    connect(CmdKaisetu, &QPushButton::clicked, this, [this] {
        ui::guard(this, [this] {
            float top = float(y() + 300);
            float leftPos = float(CmdKaisetu->x() + CmdKaisetu->width() + x() + 80);
            QString range = LblKyakutyouSankou->text();
            QString t1, t2;
            // Sorts the two thicknesses for the explanation: t1 is the thinner, t2 the thicker. A
            // pile of 12 mm and a lower plate of 9 mm give bracket t1 = 9 and pile t2 = 12; equal
            // thicknesses name the bracket as t1.
            if (rec_.BR_KuiAtu >= rec_.BR_PLt[2]) {
                t1 = QStringLiteral("薄い方の母材厚(ブラケット)　t1 ＝ ") + vb::Str(rec_.BR_PLt[2]) + QStringLiteral(" (mm)");
                t2 = QStringLiteral("厚い方の母材厚(鋼管杭)　　  t2 ＝ ") + vb::Str(rec_.BR_KuiAtu) + QStringLiteral(" (mm)");
            } else {
                t1 = QStringLiteral("薄い方の母材厚(鋼管杭)　　　t1 ＝ ") + vb::Str(rec_.BR_KuiAtu) + QStringLiteral(" (mm)");
                t2 = QStringLiteral("厚い方の母材厚(ブラケット)　t2 ＝ ") + vb::Str(rec_.BR_PLt[2]) + QStringLiteral(" (mm)");
            }
            frmHosokuKyakutyou::ShowForm(top, leftPos, range, t1, t2, this);
        });
    });

    // Boxes.
    connect(imNBR_Yousetu, &ui::NumberBox::changed, this, [this] {
        ui::guard(this, [this] {
            // An emptied box is passed on as well, unlike the leg length, factor and margin boxes
            // below, which return early and keep their last value.
            rec_.BR_InputYousetsu = boxSingle(*imNBR_Yousetu);
            RefreshWeldCheck();
        });
    });
    connect(imNKuiAtu, &ui::NumberBox::changed, this, [this] {
        ui::guard(this, [this] {
            if (imNKuiAtu->value())
                rec_.BR_KuiAtu = float(*imNKuiAtu->value());
            // The permitted leg length depends on the pile thickness, so its text is renewed here.
            renewLegRange();
        });
    });
    connect(imNBR_D, &ui::NumberBox::changed, this, [this] {
        ui::guard(this, [this] {
            if (!imNBR_D->value())
                return;
            rec_.BR_Kyokutyou = float(*imNBR_D->value());
            const float a = mSubHanryoku::CalcWeldThroat(rec_.BR_Kyokutyou);
            // A negative throat means there is nothing to show, and the label is emptied.
            lblNodoatu->setText(a < 0 ? QString() : QStringLiteral("( のど厚  α ＝ ") + vb::Str(a) + QStringLiteral(" (mm) )"));
            state().Steel.Bracket.BRres_Throat = a;
            RefreshWeldCheck();
        });
    });
    connect(imNBR_TauKeisuu, &ui::NumberBox::changed, this, [this] {
        ui::guard(this, [this] {
            if (!imNBR_TauKeisuu->value())
                return;
            rec_.BR_TdKeiSuu = float(*imNBR_TauKeisuu->value());
            showTauLabels();
            RefreshWeldCheck();
        });
    });
    connect(imNYoyuu, &ui::NumberBox::changed, this, [this] {
        ui::guard(this, [this] {
            if (!imNYoyuu->value())
                return;
            rec_.KH_YoyuuNaga = float(*imNYoyuu->value());
            // The total comes as text, and an empty text means it cannot be given; the box is then
            // cleared so that no old length remains. By the caption's formula l + 2·l', a length
            // of 6 m with a margin of 0.5 m gives 7 m.
            const QString total = steel::GetWalerTotalLength(rec_);
            if (total.isEmpty())
                imTZentyou->clearValue();
            else
                imTZentyou->setValue(vb::Val(total));
            RefreshWeldCheck();
        });
    });
}

// Shows the allowable shear stress and brings the shared state in line with it.
void frmBR1::showTauLabels()
{
    const QString ak = steel::GetTauAk(rec_);
    lblBR1_4->setText(ak);
    state().Steel.Bracket.BRres_TauA = steel::GetTauA(rec_);
    // The value is read back from the displayed text, so the weld check uses the same figure, with
    // the same rounding, that the user sees. RefreshWeldCheck does the same.
    state().Bracket.WeldAllow = float(vb::Val(ak));
}

// Fills the dialog from the shared record. Setting the widgets sets off their handlers, so values
// are put back and derived results refreshed in a fixed order.
void frmBR1::Form_Load()
{
    mSubHanryoku::ModuleState& st = state();
    // While this is set, ChkSameBC_Click does nothing.
    loading_ = true;
    rec_ = st.HanInf;
    if (st.SIunit == 1)
        ui::SetFormUnitCaptions(*this);
    const steel::typKHRes& sel = st.Steel.KHResSel;
    // The caption gives the selected waler: a channel when KH_Kouzai is not 0, otherwise an H
    // section, followed by height, width and the two thicknesses.
    lblBR1_14->setText(QStringLiteral("腹起こし材:") + (rec_.KH_Kouzai != 0 ? QStringLiteral("溝－") : QStringLiteral("Ｈ－"))
                       + vb::Str(sel.KHres_H) + QStringLiteral(" * ") + vb::Str(sel.KHres_B) + QStringLiteral(" * ")
                       + vb::Format(sel.KHres_t1, QStringLiteral("##0.0")) + QStringLiteral(" * ")
                       + vb::Format(sel.KHres_t2, QStringLiteral("##0.0")));

    // Keeps the values as loaded, because the toggle handlers below write plain 0 or 1 into rec_.
    // A stored BR_DB1Type of 2, say, checks button 1, the handler writes 1, and the assignment
    // after it puts the 2 back.
    const typHanInf start = rec_;
    OptBraket[size_t(start.BR_KouzaiType != 0)]->setChecked(true);
    // Called directly as well, so that labels, locks and pictures match the bracket steel whether
    // or not the toggle sent a signal.
    OptBraket_Click(start.BR_KouzaiType != 0);
    OptDB1[size_t(start.BR_DB1Type != 0)]->setChecked(true);
    rec_.BR_DB1Type = start.BR_DB1Type;
    SetBracketPicture();
    optBR1_1[size_t(start.BR_typYousetsu != 0)]->setChecked(true);
    rec_.BR_typYousetsu = start.BR_typYousetsu;
    SetWeldPicture();

    grid::SheetModel& s = *sheet_;
    // The record counts the brackets from 1: k = 1 is the upper one in column 2, k = 2 the lower
    // one in column 3.
    for (int k = 1; k <= 2; ++k) {
        const int c = k + 1;
        s.setText(c, 1, num(rec_.BR_Futanritu[k]));
        if (rec_.BR_W[k] != kUnset)
            s.setText(c, 2, num(rec_.BR_W[k]));
        if (rec_.BR_AB[k] != kUnset) {
            s.setText(c, 3, num(rec_.BR_AB[k]));
            showDB(c);
        }
        if (rec_.BR_BC[k] != kUnset)
            s.setText(c, 6, num(rec_.BR_BC[k]));
    }
    if (rec_.BR_NB1 != vb::UnsetInteger)
        s.setText(2, 8, num(rec_.BR_NB1));
    if (rec_.BR_NB2 != vb::UnsetInteger)
        s.setText(2, 9, num(rec_.BR_NB2));
    SetSheetLabels();

    if (rec_.BR_KuiAtu != kUnset)
        ui::SetNumberBoxValue(*imNKuiAtu, std::optional<double>(rec_.BR_KuiAtu));
    // A leg length of 0 counts as not entered, and the box stays empty.
    if (rec_.BR_Kyokutyou != kUnset && rec_.BR_Kyokutyou != 0)
        ui::SetNumberBoxValue(*imNBR_D, std::optional<double>(rec_.BR_Kyokutyou));
    const float tauA = steel::GetTauA(rec_);
    lblBR1_3->setText(vb::Str(tauA));
    st.Steel.Bracket.BRres_TauA = tauA;
    if (rec_.BR_TdKeiSuu != kUnset)
        ui::SetNumberBoxValue(*imNBR_TauKeisuu, std::optional<double>(rec_.BR_TdKeiSuu));
    showTauLabels();
    renewLegRange();

    OptSyousa[size_t(start.BR_SyousaType != 0)]->setChecked(true);
    rec_.BR_SyousaType = start.BR_SyousaType;
    // Must be set before the final RefreshWeldCheck, which passes the state of this box to
    // CheckInputFilled.
    ChkSameBC->setChecked(rec_.BR_IsSameBC);
    LockWeldLength();
    ShowWeldLength();

    // A value other than 0 means a concentrated load; only then do the waler margin and total
    // length apply.
    if (rec_.KH_Sayou != 0) {
        setWindowTitle(QStringLiteral("ブラケットの計算条件") + QStringLiteral(" （集中荷重）"));
        FrameSyutyu->show();
        if (rec_.KH_YoyuuNaga != kUnset)
            ui::SetNumberBoxValue(*imNYoyuu, std::optional<double>(rec_.KH_YoyuuNaga));
        const QString total = steel::GetWalerTotalLength(rec_);
        if (!total.isEmpty())
            imTZentyou->setValue(vb::Val(total));
    } else {
        setWindowTitle(QStringLiteral("ブラケットの計算条件") + QStringLiteral(" （等分布荷重）"));
        FrameSyutyu->hide();
    }
    // Refreshes set off earlier in loading ran on a half-filled dialog. With the record and
    // widgets complete, the arms are stored first and the check that reads them is run once more.
    StoreLeverArms();
    RefreshWeldCheck();
    loading_ = false;
}

// Writes both lever arms of one bracket, rounded to one decimal for display. The unrounded values
// reach the calculation through StoreLeverArms.
void frmBR1::showDB(int col)
{
    const int k = col - 1;
    sheet_->setText(col, 4, num(steel::CalcDB1(rec_, k), "0.0"));
    sheet_->setText(col, 5, num(steel::CalcDB2(rec_, k), "0.0"));
}

// The picture number is worked out from rec_, so the record must be up to date before this is
// called.
void frmBR1::SetBracketPicture()
{
    showPicture(*PicBraket, QStringLiteral("bracket_%1").arg(steel::BracketPictureNo(rec_)));
}

void frmBR1::SetWeldPicture()
{
    showPicture(*PicYousetsu, QStringLiteral("bracket_weld_%1").arg(steel::WeldPictureNo(rec_)));
}

// Rows 3, 6 and 7 have a double use: lengths and computed angle for an angle bracket, or width,
// height and entered thickness for a plate. Titles, lock, range and decimals must change together
// with BR_KouzaiType.
void frmBR1::SetSheetLabels()
{
    grid::SheetModel& s = *sheet_;
    const bool plate = rec_.BR_KouzaiType != 0;
    s.setText(0, 3, plate ? QStringLiteral("鋼板の幅") : QStringLiteral("上弦材の長さ"));
    s.setText(0, 6, plate ? QStringLiteral("鋼板の高さ") : QStringLiteral("縦材の長さ"));
    s.setText(0, 7, plate ? QStringLiteral("鋼板の厚さ") : QStringLiteral("斜材の角度"));
    s.setText(1, 7, plate ? QStringLiteral("t(mm)") : QStringLiteral("θ(°)"));
    for (int k = 1; k <= 2; ++k) {
        const int c = k + 1;
        if (plate) {
            s.setLocked(c, 7, false);
            s.setNumberRange(c, 7, 1, 99);
            s.setDecimals(c, 7, 0);
            // A thickness that is unset or 0 leaves the cell empty, since the range for a plate
            // begins at 1.
            s.setText(c, 7, rec_.BR_PLt[k] == kUnset || rec_.BR_PLt[k] == 0 ? QString() : num(rec_.BR_PLt[k]));
        } else {
            // The angle follows from AB and BC and is not typed in, so the cell is locked.
            s.setLocked(c, 7, true);
            s.setNumberRange(c, 7, 0.1, 89.9);
            s.setDecimals(c, 7, 1);
            s.setText(c, 7, num(mSubHanryoku::CalcAngleDeg(rec_.BR_AB[k], rec_.BR_BC[k]), "#0.0"));
        }
    }
}

// Copies the lever arms of both brackets into the shared results. The record counts from 1 and the
// results from 0, so the lower bracket, k = 2, lands in element 1, the one RefreshWeldCheck reads.
void frmBR1::StoreLeverArms()
{
    steel::BracketResults& br = state().Steel.Bracket;
    br.BRres_DB1[0] = steel::CalcDB1(rec_, 1);
    br.BRres_DB1[1] = steel::CalcDB1(rec_, 2);
    br.BRres_DB2[0] = steel::CalcDB2(rec_, 1);
    br.BRres_DB2[1] = steel::CalcDB2(rec_, 2);
}

// While the weld length follows BC, its box cannot be typed in or reached by keyboard, and it
// looks like part of the background. All four settings are reversed when the link is taken off.
void frmBR1::LockWeldLength()
{
    const bool locked = rec_.BR_IsSameBC;
    imNBR_Yousetu->setReadOnly(locked);
    imNBR_Yousetu->setFrame(!locked);
    imNBR_Yousetu->setFocusPolicy(locked ? Qt::NoFocus : Qt::StrongFocus);
    imNBR_Yousetu->setStyleSheet(locked ? QStringLiteral("QLineEdit{background:palette(button);}")
                                        : QStringLiteral("QLineEdit{background:#ffffff;}"));
}

void frmBR1::ShowWeldLength()
{
    // An unset length clears the box so that the marker value is not displayed.
    if (rec_.BR_InputYousetsu == kUnset)
        imNBR_Yousetu->clearValue();
    else
        imNBR_Yousetu->setValue(double(rec_.BR_InputYousetsu));
}

void frmBR1::renewLegRange()
{
    const steel::LegLengthRange r = steel::GetLegLengthRange(rec_);
    LblKyakutyouSankou->setText(r.text);
    // Without a range there is nothing to explain, and the button that passes this text to
    // frmHosokuKyakutyou is hidden.
    CmdKaisetu->setVisible(!r.text.isEmpty());
}

// Recalculates load and weld of the lower bracket and shows the required length and the judgement.
// It expects current lever arms in the shared state and runs after nearly any entry, so incomplete
// input must pass without a message.
void frmBR1::RefreshWeldCheck()
{
    mSubHanryoku::ModuleState& st = state();
    // A result of 0 means that nothing is missing. The tick box is passed in because it decides
    // where the weld length comes from.
    const bool filled = steel::CheckInputFilled(rec_, ChkSameBC->isChecked()) == 0;
    if (filled) {
        const float p = steel::CalcAnchorShare(rec_, 2);
        {
            // The unit scope covers CalcBracketLoad alone; the braces end it before the weld
            // values are set and checked.
            const steel::SIUnitScope si;
            mSubHanryoku::CalcBracketLoad(rec_.KH_Sayou, 1, st.Steel.KHResSel.KHres_W, rec_.KH_l, rec_.BR_NB1,
                                          rec_.BR_NB2, p, rec_.KH_YoyuuNaga);
        }
        // CalcBracketWeld gets only the weld's own data as arguments; arms and allowable stress
        // are handed over through st.Bracket and must be set before the call. Element 1 is the
        // lower bracket.
        st.Bracket.WeldArm1 = st.Steel.Bracket.BRres_DB1[1];
        st.Bracket.WeldArm2 = st.Steel.Bracket.BRres_DB2[1];
        st.Bracket.WeldAllow = float(vb::Val(steel::GetTauAk(rec_)));
        mSubHanryoku::CalcBracketWeld(rec_.BR_typYousetsu, rec_.BR_InputYousetsu, rec_.BR_Kyokutyou,
                                      rec_.BR_SyousaType);
        // WeldLReq is read after the weld calculation, so the caption shows the length required
        // for the current input.
        LblYousetu1->setText(QStringLiteral("(mm) (L'≧") + vb::Format(st.Bracket.WeldLReq, QStringLiteral("0.0"))
                             + QStringLiteral(")"));
        lblTanHantei->setText(steel::WeldJudgementLine(rec_));
    } else {
        // With input missing, the earlier requirement and judgement are removed so that they do
        // not stand beside values they no longer fit.
        LblYousetu1->setText(QStringLiteral("(mm)"));
        lblTanHantei->clear();
    }
}

// Takes one edited cell into rec_ and updates what depends on it. Columns other than the two
// bracket columns hold titles and symbols and are ignored.
void frmBR1::sheetChanged(int col, int row)
{
    if (col < 2 || col > 3)
        return;
    const int k = col - 1;
    const QString text = sheet_->text(col, row);
    // A blank cell becomes 0 in the upper rows but the unset marker in the count rows 8 and 9, so
    // a cleared count is not taken for zero brackets.
    const double v = text.trimmed().isEmpty() ? (row >= 8 ? double(vb::UnsetInteger) : 0.0) : vb::Val(text);
    const bool plate = rec_.BR_KouzaiType != 0;
    switch (row) {
    case 1:
        rec_.BR_Futanritu[k] = int16_t(v);
        break;
    case 2:
        rec_.BR_W[k] = float(v);
        // The filler thickness w enters the lever arms, so their two cells are rewritten at once.
        showDB(col);
        break;
    case 3:
    case 6:
        if (row == 3) {
            rec_.BR_AB[k] = float(v);
        } else {
            rec_.BR_BC[k] = float(v);
            // The linked weld length follows the height of the lower bracket only. A BC of 300
            // gives a weld of 300; a cleared or zero BC makes the length unset and empties its
            // box.
            if (ChkSameBC->isChecked() && k == 2) {
                rec_.BR_InputYousetsu = rec_.BR_BC[2] == 0 ? kUnset : rec_.BR_BC[2];
                ShowWeldLength();
            }
        }
        // For an angle bracket both lengths determine the angle, so it is renewed from either row.
        // A plate keeps its entered thickness in that cell.
        if (!plate && !text.trimmed().isEmpty())
            sheet_->setText(col, 7, num(mSubHanryoku::CalcAngleDeg(rec_.BR_AB[k], rec_.BR_BC[k]), "#0.0"));
        break;
    case 7:
        // For an angle bracket this row is a display, and its text must not end up in BR_PLt as a
        // thickness.
        if (plate) {
            rec_.BR_PLt[k] = float(v);
            renewLegRange();
        }
        break;
    case 8:
        rec_.BR_NB1 = int16_t(v);
        break;
    case 9:
        rec_.BR_NB2 = int16_t(v);
        break;
    default:
        break;
    }
    // The arms must be stored before the check, which reads them from the shared state; the other
    // way round it would judge the weld with the arms of the previous entry.
    StoreLeverArms();
    RefreshWeldCheck();
}

void frmBR1::OptBraket_Click(int index)
{
    // Stored first, since the range, pictures, labels and check below take the bracket steel from
    // rec_.
    rec_.BR_KouzaiType = int16_t(index);
    const bool plate = index != 0;
    Cmdt->setVisible(plate);
    // The pile thickness is needed for a plate bracket only. The control takes -1 for on and 0 for
    // off.
    ui::CommonControl::EnableControl(plate ? -1 : 0, *imNKuiAtu);
    for (QWidget* w : kuiLabels_)
        w->setEnabled(plate);
    renewLegRange();
    SetBracketPicture();
    SetWeldPicture();
    SetSheetLabels();
    RefreshWeldCheck();
}

// The choice sets where the waler's own weight acts, so picture, displayed arms, stored arms and
// weld check are renewed in that order. Going by the captions, H = 300 and w = 50 give an arm of
// 350 or 200.
void frmBR1::OptDB1_Click(int index)
{
    rec_.BR_DB1Type = int16_t(index);
    SetBracketPicture();
    for (int c = 2; c <= 3; ++c)
        showDB(c);
    StoreLeverArms();
    RefreshWeldCheck();
}

void frmBR1::ChkSameBC_Click()
{
    if (loading_)
        return;
    if (ChkSameBC->isChecked()) {
        rec_.BR_IsSameBC = true;
        // Ticking copies the lower BC at once; later changes of BC are carried over by
        // sheetChanged.
        rec_.BR_InputYousetsu = rec_.BR_BC[2];
    } else {
        // Taking the tick off keeps the last length, which can then be edited from there.
        rec_.BR_IsSameBC = false;
    }
    LockWeldLength();
    ShowWeldLength();
}

// Checks the input, prepares allowable stresses, angles and anchor shares for both brackets, and
// opens the result dialog. The steps that write to the shared state come after the checks, so a
// refused input leaves HanInf as it was.
void frmBR1::cmdBR1_15_Click()
{
    mSubHanryoku::ModuleState& st = state();
    const bool plate = rec_.BR_KouzaiType != 0;
    // Missing input is looked for before geometry, so the geometry check is not run on unset
    // values. The message depends on the bracket steel because the rows have different meanings.
    const int filled = steel::CheckInputFilled(rec_, ChkSameBC->isChecked());
    if (filled != 0) {
        msg::MsgBox(steel::InputFilledMessage(filled, plate), msg::vbOKOnly | msg::vbExclamation, ErrorTitle);
        return;
    }
    const int geometry = steel::CheckGeometry(rec_);
    // Code 4 is a warning the user may accept with OK; other codes above or below 0 stop the
    // calculation.
    if (geometry == 4) {
        if (msg::MsgBox(steel::GeometryMessage(4, rec_), msg::vbOKCancel | msg::vbExclamation, ErrorTitle)
            != msg::vbOK)
            return;
    } else if (geometry != 0) {
        msg::MsgBox(steel::GeometryMessage(geometry, rec_), msg::vbOKOnly | msg::vbExclamation, ErrorTitle);
        return;
    }
    steel::BracketResults& br = st.Steel.Bracket;
    // A KH_Kyoyou other than 0 selects the short-term allowable stresses, otherwise the long-term
    // ones apply. Row 1 of the SS400 table serves bending and row 2 shear.
    const bool shortTerm = rec_.KH_Kyoyou != 0;
    const typKozaiKyoyo& bend = st.Kikaku.KozaiSS400Table[1];
    const typKozaiKyoyo& shear = st.Kikaku.KozaiSS400Table[2];
    br.BRres_SigmaSA = float(shortTerm ? bend.SITanki : bend.SIChouki);
    br.BRres_TauSA = float(shortTerm ? shear.SITanki : shear.SIChouki);
    for (int k = 0; k <= 1; ++k) {
        // The results count from 0 and the record from 1, hence k + 1: element 0 takes the upper
        // bracket, element 1 the lower.
        br.BRres_Theta[k] = mSubHanryoku::CalcAngleDeg(rec_.BR_AB[k + 1], rec_.BR_BC[k + 1]);
        br.BRres_Pov[k] = steel::CalcAnchorShare(rec_, k + 1);
    }
    // Committed before frmBR2 opens, so that the shared record matches the results just prepared.
    st.HanInf = rec_;
    frmBR2::ShowForm(this);
    // Takes the record back, so that changes made to HanInf while frmBR2 was open are not
    // overwritten by a later OK.
    rec_ = st.HanInf;
}

} // namespace kovo
