/*
 * Shows bracket results held in the shared module state, in one of two layouts that Form_Load
 * chooses by steel type. For angles, RefreshAngleGrid lists the candidate sections, and each tick
 * goes to onButton, which recalculates the ticked section and records the pick in the shared
 * state. The follow-on buttons stay off until both brackets have a pick. For plates there is
 * nothing to pick, so ShowPlateResults fills a two-row grid and the buttons open at once. The
 * widgets must be built before Form_Load runs, and neither closing route works while a document is
 * being written.
 */
#include "reaction/forms/frmbr2.h"

#include "reaction/forms/formregistry.h"
#include "reaction/forms/frmbr3.h"
#include "reaction/forms/frmbr4.h"
#include "reaction/forms/frmres1.h"
#include "reaction/forms/resultoutput.h"
#include "reaction/forms/steelparts.h"
#include "reaction/state/modulestate.h"
#include "reaction/steel/bracketcheck.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "platform/grid/sheetmodel.h"
#include "platform/msg/messagebox.h"
#include "ui/colors.h"
#include "ui/commoncontrol.h"
#include "ui/formunits.h"
#include "ui/guard.h"
#include "platform/grid/gridlimits.h"
#include "ui/sheetview.h"
#include "ui/showform.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>

namespace kovo {

using mSubHanryoku::state;
using namespace steelparts;

namespace {

// Red marks a stress that fails its check; Orange marks only an angle leg thinner than the weld
// leg length.
constexpr uint32_t Red = ui::rgb(255, 0, 0);
constexpr uint32_t Black = ui::rgb(0, 0, 0);
constexpr uint32_t Orange = 0x80FF;

// An unset result gives an empty cell instead of the sentinel number. The rounding to one decimal
// is for display; the colours come from the pass functions, not from this text.
QString stress(float v)
{
    return v == vb::UnsetSingle ? QString() : vb::Format(v, QStringLiteral("0.0"));
}

// A section value as the grid keeps it: its full text, so that picking the
// row checks the same section the list was made from.
QString exact(float v)
{
    return vb::CStr(v);
}

// The section columns in one format each: every value with as many decimals
// as the longest of its column ("12.0" beside "12.3"), so that none is
// rounded and picking a row still reads the section it was made from.
void alignDecimals(grid::SheetModel& s, int firstCol, int lastCol, int rows)
{
    for (int c = firstCol; c <= lastCol; ++c) {
        // First pass: find the longest fraction in the column. For "12" and "12.3" the second has
        // size 4 and its dot at 2, so decimals becomes 4 - 2 - 1 = 1, and the second pass turns
        // "12" into "12.0".
        qsizetype decimals = 0;
        for (int r = 1; r <= rows; ++r) {
            const QString t = s.text(c, r).trimmed();
            const qsizetype dot = t.indexOf(QLatin1Char('.'));
            if (dot >= 0)
                decimals = std::max(decimals, t.size() - dot - 1);
        }
        // A column of whole numbers keeps its text as it is.
        if (decimals == 0)
            continue;
        const QString pattern = QStringLiteral("0.") + QString(decimals, QLatin1Char('0'));
        for (int r = 1; r <= rows; ++r) {
            const QString t = s.text(c, r).trimmed();
            // Blank cells are skipped, as Val would otherwise turn them into a zero.
            if (!t.isEmpty())
                s.setText(c, r, vb::Format(vb::Val(t), pattern));
        }
    }
}

void angleHeadings(grid::SheetModel& s)
{
    // The column order is a contract with RefreshAngleGrid, which writes by these numbers, and
    // with onButton, which reads columns 1 to 7 back as the section. Moving a column means
    // changing all three and the tick columns 8 and 12.
    s.setColumnCount(15);
    s.setHeadingRowCount(3);
    const int h1 = grid::SheetModel::HeadingRow, h2 = h1 + 1, h3 = h1 + 2;
    // Writes the caption into the top left cell of the range and merges only when the range covers
    // more than one cell.
    auto join = [&](int c1, int r1, int c2, int r2, const QString& t) {
        s.setText(c1, r1, t);
        if (c1 != c2 || r1 != r2)
            s.joinCells({c1, r1, c2, r2});
    };
    join(1, h1, 3, h1, QStringLiteral("標準断面寸法") + QChar(10) + QStringLiteral("(mm)"));
    join(4, h1, 4, h2, QStringLiteral("断面積") + QChar(10) + QStringLiteral("(mm2)"));
    join(5, h1, 5, h2, QStringLiteral("単位重量") + QChar(10) + QStringLiteral("(kg/m)"));
    join(6, h1, 7, h2, QStringLiteral("断面二次半径") + QChar(10) + QStringLiteral("(mm)"));
    join(8, h1, 8, h3, QStringLiteral("対象"));
    join(9, h1, 11, h1, QStringLiteral("上部ブラケット(N/mm2)"));
    join(12, h1, 12, h3, QStringLiteral("対象"));
    join(13, h1, 15, h1, QStringLiteral("下部ブラケット(N/mm2)"));
    join(1, h2, 1, h3, QStringLiteral("H"));
    join(2, h2, 2, h3, QStringLiteral("B"));
    join(3, h2, 3, h3, QStringLiteral("t"));
    s.setText(4, h3, QStringLiteral("A"));
    s.setText(5, h3, QStringLiteral("W"));
    s.setText(6, h3, QStringLiteral("ix"));
    s.setText(7, h3, QStringLiteral("iy"));
    // 9 and 13 are the first stress columns of the upper and lower bracket; each tick column sits
    // just before its block, at base - 1.
    for (int base : {9, 13}) {
        s.setText(base, h2, QStringLiteral("上弦材"));
        s.setText(base + 1, h2, QStringLiteral("斜材"));
        join(base + 2, h2, base + 2, h3, QStringLiteral("σsa"));
        s.setText(base, h3, QStringLiteral("σ"));
        s.setText(base + 1, h3, QStringLiteral("σ"));
    }
    for (int c = 1; c <= 15; ++c)
        s.setColumnWidth(c, c == 8 || c == 12 ? 4 : 6.5);
}

void plateHeadings(grid::SheetModel& s)
{
    s.setColumnCount(7);
    s.setRowCount(2);
    s.setHeadingRowCount(2);
    const int h1 = grid::SheetModel::HeadingRow, h2 = h1 + 1;
    s.setText(1, h1, QStringLiteral("標準断面寸法(mm)"));
    s.joinCells({1, h1, 3, h1});
    s.setText(4, h1, QStringLiteral("曲げ応力度(N/mm2)"));
    s.joinCells({4, h1, 5, h1});
    s.setText(6, h1, QStringLiteral("せん断応力度(N/mm2)"));
    s.joinCells({6, h1, 7, h1});
    // The empty first entry pads the array so that the index equals the grid column, 1 to 7.
    const char* sub[] = {"", "AB", "BC", "t", "σ", "σsa", "τ", "τsa"};
    for (int c = 1; c <= 7; ++c) {
        s.setText(c, h2, QString::fromUtf8(sub[c]));
        s.setColumnWidth(c, 7);
    }
    // Column 0 serves as the row caption, so row 1 is the upper bracket and row 2 the lower one,
    // as ShowPlateResults assumes.
    s.setText(0, 1, QStringLiteral("上部ブラケット"));
    s.setText(0, 2, QStringLiteral("下部ブラケット"));
    s.setColumnWidth(0, 14);
    // Values only, also before a plate bracket has been calculated.
    s.setLocked(grid::SheetModel::All, grid::SheetModel::All, true);
}

} // namespace

frmBR2::frmBR2(QWidget* owner)
    : QDialog(owner), sheet_(std::make_unique<grid::SheetModel>()), plate_(std::make_unique<grid::SheetModel>())
{
    setObjectName(QStringLiteral("frmBR2"));
    setWindowTitle(QStringLiteral("ブラケットの計算結果"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    build();
    // While output is running the whole button row is disabled. The callback uses FrameButton, so
    // build() has to come first.
    output_ = new ResultOutput(this, [this](bool busy) { FrameButton->setEnabled(!busy); });
    ui::guard(this, [this] { Form_Load(); });
}

frmBR2::~frmBR2()
{
    // The models are members and are destroyed before the QDialog base deletes the child views.
    // Detaching them here keeps the views from holding pointers to models that are already gone.
    grdBRRes1->setSheet(nullptr);
    SpdBRPlate->setSheet(nullptr);
}

void frmBR2::ShowForm(QWidget* owner)
{
    frmBR2 dlg(owner);
    ui::showModal(dlg, formRegistry());
}

bool frmBR2::isBusy() const
{
    return output_->busy();
}

// The candidate angles are chosen by the tick in front of each bracket's
// stresses (upper bracket column 8, lower column 12); every value is shown
// only. The plate grid shows values only.
TV_GRID_LIMITS(bracketAngles, "frmBR2", "grdBRRes1", {grid::ColumnLimit::check(8, 8), grid::ColumnLimit::check(12, 12)})

void frmBR2::build()
{
    auto* root = new QVBoxLayout(this);
    // The window follows the size of its visible contents, so hiding the angle or the plate frame
    // in Form_Load also shrinks the window.
    root->setSizeConstraint(QLayout::SetFixedSize);
    TabBR2 = new QTabBar(this);
    TabBR2->setObjectName(QStringLiteral("TabBR2"));
    TabBR2->addTab(QStringLiteral("等辺山形鋼"));
    TabBR2->addTab(QStringLiteral("不等辺山形鋼"));
    root->addWidget(TabBR2);
    FrameYamagata = new QWidget(this);
    FrameYamagata->setObjectName(QStringLiteral("FrameYamagata"));
    auto* yl = new QVBoxLayout(FrameYamagata);
    yl->setContentsMargins(0, 0, 0, 0);
    angleHeadings(*sheet_);
    grdBRRes1 = new ui::SheetView(FrameYamagata);
    grdBRRes1->setObjectName(QStringLiteral("grdBRRes1"));
    grdBRRes1->setSheet(sheet_.get());
    ui::CommonControl::SetSpreadStyle(*grdBRRes1);
    grdBRRes1->setAutoClipboard(false);
    grdBRRes1->setMinimumSize(900, 320);
    yl->addWidget(grdBRRes1);
    auto* allow = new QHBoxLayout;
    lblBR2_0 = label(QString(), FrameYamagata, QStringLiteral("lblBR2_0"));
    allow->addWidget(lblBR2_0);
    // Labels 0 and 1 receive the chord allowables and 2 to 5 a dash. The order used in the layout
    // below puts label 0 under column 9 and label 1 under column 13.
    for (int i = 0; i < 6; ++i) {
        lblBR2_18[size_t(i)] = label(QString(), FrameYamagata, QStringLiteral("lblBR2_18_%1").arg(i));
        lblBR2_18[size_t(i)]->setAlignment(Qt::AlignCenter);
        lblBR2_18[size_t(i)]->setMinimumWidth(50);
    }
    // Under columns 9-11, then 13-15.
    for (int i : {0, 2, 3, 1, 4, 5})
        allow->addWidget(lblBR2_18[size_t(i)]);
    allow->addStretch();
    yl->addLayout(allow);
    LblD = label(QString(), FrameYamagata, QStringLiteral("LblD"));
    yl->addWidget(LblD);
    root->addWidget(FrameYamagata);

    FramePlate = new QGroupBox(QStringLiteral("計算結果 （鋼板）"), this);
    FramePlate->setObjectName(QStringLiteral("FramePlate"));
    auto* pl = new QHBoxLayout(FramePlate);
    plateHeadings(*plate_);
    SpdBRPlate = new ui::SheetView(FramePlate);
    SpdBRPlate->setObjectName(QStringLiteral("SpdBRPlate"));
    SpdBRPlate->setSheet(plate_.get());
    ui::CommonControl::SetSpreadStyle(*SpdBRPlate);
    SpdBRPlate->setMinimumSize(620, 110);
    pl->addWidget(SpdBRPlate);
    PicPlate = pictureLabel(QStringLiteral("PicPlate"), FramePlate);
    pl->addWidget(PicPlate);
    root->addWidget(FramePlate);

    FrameButton = new QWidget(this);
    FrameButton->setObjectName(QStringLiteral("FrameButton"));
    auto* bl = new QHBoxLayout(FrameButton);
    bl->setContentsMargins(0, 0, 0, 0);
    chkBROut = new QCheckBox(QStringLiteral("OUT 表示する"), FrameButton);
    chkBROut->setObjectName(QStringLiteral("chkBROut"));
    chkBROut->setChecked(true);
    bl->addWidget(chkBROut);
    bl->addStretch();
    cmdCalcDaiza = button(QStringLiteral("cmdCalcDaiza"), QStringLiteral("台座の計算"), FrameButton);
    bl->addWidget(cmdCalcDaiza);
    cmdPrintout = makeOutputButtons(QStringLiteral("cmdPrintout"), QStringLiteral("報告書出力"), FrameButton);
    for (auto* b : cmdPrintout)
        bl->addWidget(b);
    auto* close = button(QStringLiteral("cmdClose"), QStringLiteral("閉じる"), FrameButton);
    bl->addWidget(close);
    root->addWidget(FrameButton);

    // The signal reports -1 for a click beside the tabs. It also comes for the tab already
    // showing, in which case the table is refilled and the ticks are dropped.
    connect(TabBR2, &QTabBar::tabBarClicked, this, [this](int i) {
        if (i >= 0)
            ui::guard(this, [&] { RefreshAngleGrid(i); });
    });
    // Changing the filter refills the current tab. currentIndex() is -1 when no tab is current, so
    // it is raised to 0.
    connect(chkBROut, &QCheckBox::clicked, this,
            [this] { ui::guard(this, [this] { RefreshAngleGrid(std::max(0, TabBR2->currentIndex())); }); });
    connect(grdBRRes1, &ui::SheetView::buttonClicked, this,
            [this](int col, int row, int st) { ui::guard(this, [&] { onButton(col, row, st); }); });
    connect(cmdCalcDaiza, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { cmdCalcDaiza_Click(); }); });
    for (int i = 0; i < 3; ++i)
        connect(cmdPrintout[size_t(i)], &QPushButton::clicked, this,
                [this, i] { ui::guard(this, [&] { cmdPrintout_Click(i); }); });
    connect(close, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { reject(); }); });
}

void frmBR2::Form_Load()
{
    mSubHanryoku::ModuleState& st = state();
    const auto& rec = st.HanInf;
    if (st.SIunit == 1)
        ui::SetFormUnitCaptions(*this);
    // Any non-zero steel type means plate brackets. The angle widgets are hidden and the function
    // returns early, so the angle grid stays unfilled.
    if (rec.BR_KouzaiType != 0) {
        TabBR2->hide();
        FrameYamagata->hide();
        chkBROut->hide();
        FramePlate->show();
        // Must run before ShowPlateResults, which only reads the results from the shared state.
        steel::CalcPlateBrackets();
        ShowPlateResults();
        showPicture(*PicPlate, QStringLiteral("bracket_plate_%1").arg(rec.KH_Kouzai != 0 ? 2 : 1));
        setNextButtons(true, true);
        return;
    }
    FramePlate->hide();
    const bool shortTerm = rec.KH_Kyoyou != 0;
    lblBR2_0->setText(shortTerm ? QStringLiteral("許容曲げ応力度（短期）　σsa (N/mm2)   ")
                                : QStringLiteral("許容曲げ応力度（長期）　σsa (N/mm2)   "));
    // Both brackets take their chord limit from the same table entry; only the short-term or
    // long-term value differs.
    const typKozaiKyoyo& bend = st.Kikaku.KozaiSS400Table[1];
    const QString allow = vb::Str(shortTerm ? bend.SITanki : bend.SIChouki);
    lblBR2_18[0]->setText(allow);
    lblBR2_18[1]->setText(allow);
    // The diagonals get no common limit here, since their σsa is shown row by row in columns 11
    // and 15.
    for (int i = 2; i < 6; ++i)
        lblBR2_18[size_t(i)]->setText(QStringLiteral("－"));
    RefreshAngleGrid(0);
    LblD->setText(QStringLiteral("脚長 D = ") + vb::Str(rec.BR_Kyokutyou) + QStringLiteral(" (mm)"));
}

void frmBR2::ShowPlateResults()
{
    const mSubHanryoku::ModuleState& st = state();
    const auto& rec = st.HanInf;
    const steel::BracketResults& br = st.Steel.Bracket;
    grid::SheetModel& s = *plate_;
    for (int r = 1; r <= 2; ++r) {
        // The input arrays and the grid rows count from 1, the result arrays from 0. For the lower
        // bracket r is 2 and k is 1, so BR_AB[2] stands beside BRres_Sigma[1].
        const int k = r - 1;
        s.setText(1, r, vb::Format(rec.BR_AB[r], QStringLiteral("0")));
        s.setText(2, r, vb::Format(rec.BR_BC[r], QStringLiteral("0")));
        s.setText(3, r, vb::Format(rec.BR_PLt[r], QStringLiteral("0")));
        s.setForeColor(4, r, steel::PlateBendingPasses(k) ? Black : Red);
        s.setText(4, r, stress(br.BRres_Sigma[k]));
        s.setText(5, r, stress(br.BRres_SigmaSA));
        s.setForeColor(6, r, steel::PlateShearPasses(k) ? Black : Red);
        s.setText(6, r, stress(br.BRres_Tau[k]));
        s.setText(7, r, stress(br.BRres_TauSA));
        for (int c = 1; c <= 7; ++c)
            s.setLocked(c, r, true);
    }
}

void frmBR2::RefreshAngleGrid(int tab)
{
    mSubHanryoku::ModuleState& st = state();
    grid::SheetModel& s = *sheet_;
    s.setRedraw(false);
    // Going through zero rows discards the previous fill with its ticks and colours. The 40 rows
    // are working space, cut down to the real count n after the fill.
    s.setRowCount(0);
    s.setRowCount(40);
    const auto& rec = st.HanInf;
    const steel::BracketResults& br = st.Steel.Bracket;
    // The callback takes each candidate's values from the shared bracket results through br, so
    // they must be copied into the grid inside the callback. After the fill, br no longer
    // describes any particular row the user may tick.
    const int n = steel::FillAngleRows(tab, chkBROut->isChecked(), [&](int row, int) {
        s.setText(1, row, exact(br.BRres_L1[0]));
        s.setText(2, row, exact(br.BRres_L2[0]));
        // With weld type 1, a thickness below the leg length is only flagged: t = 6 with D = 7
        // turns orange but can still be ticked. askWeldThickness raises the question later.
        s.setForeColor(3, row, rec.BR_typYousetsu == 1 && br.BRres_L3[0] < rec.BR_Kyokutyou ? Orange : Black);
        s.setText(3, row, exact(br.BRres_L3[0]));
        s.setText(4, row, exact(br.BRres_As[0]));
        s.setText(5, row, exact(br.BRres_UnitWeight[0]));
        s.setText(6, row, exact(br.BRres_ix[0]));
        s.setText(7, row, exact(br.BRres_iy[0]));
        for (int k = 0; k <= 1; ++k) {
            // k = 0 gives the tick in column 8 and stresses in 9 to 11; k = 1 gives the tick in 12
            // and stresses in 13 to 15.
            const int base = k == 0 ? 9 : 13;
            s.setCellType(base - 1, row, grid::CellType::Check);
            s.setAlignment(base - 1, row, Qt::AlignCenter);
            s.setText(base - 1, row, QStringLiteral("0"));
            s.setForeColor(base, row, steel::ChordPasses(k) ? Black : Red);
            s.setText(base, row, stress(br.BRres_SigmaT[k]));
            s.setForeColor(base + 1, row, steel::DiagonalPasses(k) ? Black : Red);
            s.setText(base + 1, row, stress(br.BRres_SigmaC[k]));
            s.setText(base + 2, row, stress(br.BRres_SigmaCAUse[k]));
        }
        // Only the two tick columns stay open to the user.
        for (int c = 1; c <= 15; ++c)
            if (c != 8 && c != 12)
                s.setLocked(c, row, true);
    });
    steel::RunWeldCheck();
    s.setRowCount(n);
    // Needs the finished column, because the longest fraction is known only once the last row is
    // in. Only the section columns 1 to 7 are aligned.
    alignDecimals(s, 1, 7, n);
    setNextButtons(false, false);
    // The new rows carry no ticks, so the stored picks are cleared too. Otherwise a row number
    // from the previous table would count as a pick in this one.
    st.Steel.Bracket.BRsel_On[0] = st.Steel.Bracket.BRsel_On[1] = 0;
    st.Steel.Bracket.BRsel_Row[0] = st.Steel.Bracket.BRsel_Row[1] = 0;
    s.setRedraw(true);
}

void frmBR2::setNextButtons(bool pedestal, bool outputs)
{
    cmdCalcDaiza->setEnabled(pedestal);
    // Report buttons need both the caller's consent and an available output; the pedestal button
    // depends on the caller alone.
    const bool available = ResultOutput::available();
    for (auto* b : cmdPrintout)
        b->setEnabled(outputs && available);
}

void frmBR2::onButton(int col, int row, int st)
{
    if (col != 8 && col != 12)
        return;
    mSubHanryoku::ModuleState& ms = state();
    steel::BracketResults& br = ms.Steel.Bracket;
    const int k = col == 8 ? 0 : 1;
    // Each bracket can have one pick. Ticking row 5 while row 3 is picked clears the tick in row
    // 3; the row comparison keeps the tick just made from being cleared.
    if (st == 1) {
        if (br.BRsel_On[k] == 1 && br.BRsel_Row[k] != row)
            sheet_->setText(col, br.BRsel_Row[k], QStringLiteral("0"));
        br.BRsel_On[k] = 1;
        br.BRsel_Row[k] = int16_t(row);
        const grid::SheetModel& s = *sheet_;
        // The section is read back from the grid text of the ticked row, which is why columns 1 to
        // 7 must never be rounded.
        auto v = [&](int c) { return vb::Val(s.text(c, row)); };
        // Filling the table overwrote the shared results with other candidates, so the picked
        // section is calculated again for this bracket before anything else uses them.
        steel::CalcBracket(k, v(1), v(2), v(3), v(4), v(5), v(6), v(7));
        // The weld belongs to the lower bracket, so a new upper pick does not affect it.
        if (k == 1)
            steel::RunWeldCheck();
        if (br.BRsel_On[1 - k] == 1) {
            // With both brackets picked the report opens. The pedestal calculation opens as well
            // only when KH_Honsuu is 0.
            setNextButtons(ms.HanInf.KH_Honsuu == 0, true);
            return;
        }
    } else {
        // The row number may stay, because BRsel_Row is read only while BRsel_On is 1.
        br.BRsel_On[k] = 0;
    }
    // Reached after a tick is removed, or when only one of the two brackets is picked.
    setNextButtons(false, false);
}

bool frmBR2::askWeldThickness()
{
    // The question appears only when the thickness check fails; answering no makes the caller stop
    // before opening the next window.
    if (steel::CheckWeldThickness())
        return true;
    return msg::MsgBox(QStringLiteral("両側溶接で下部ブラケットの部材厚が t ＜ D (脚長)となっていますが、このまま計算してもよろしいですか？"),
                       msg::vbYesNo | msg::vbInformation, QString())
           == msg::vbYes;
}

void frmBR2::cmdPrintout_Click(int index)
{
    mSubHanryoku::ModuleState& st = state();
    st.HaraOutputIndex = int16_t(index);
    if (!askWeldThickness())
        return;
    int16_t choice = int16_t(index);
    // Leaving this dialog without confirming ends the command before any output starts.
    if (!frmBR4::ShowForm(choice, this))
        return;
    // The last argument selects the report: 1 for choice 0, otherwise 2. The pedestal window
    // passes 3 and 4 in the same place.
    runSteelReport(*output_, index, 1, choice == 0 ? 1 : 2);
}

void frmBR2::cmdCalcDaiza_Click()
{
    // The same question guards the pedestal route, so both ways out of this window ask about a
    // thin lower bracket.
    if (!askWeldThickness())
        return;
    frmBR3::ShowForm(this);
}

void frmBR2::closeEvent(QCloseEvent* event)
{
    // The close box arrives here, while Escape goes straight to reject(); both therefore test for
    // running output.
    if (isBusy()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void frmBR2::reject()
{
    if (!isBusy())
        QDialog::reject();
}

} // namespace kovo
