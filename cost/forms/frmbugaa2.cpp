/*
 * Builds a seven-page editor for the association's anchor-work rates and keeps its controls in
 * step with usrBugaWork. Tool wear and insertion rates have more sets of values than their grids
 * show at once, so a length combo picks the set: a switch stores the grid under the index
 * remembered in shownLength_ or shownTendon_, then shows the newly chosen set. showBoxes and
 * readBoxes go through the same Show and Store methods. The six misc-expense lines are matched to
 * their block members by position in lines_, so that order must agree wherever it is used.
 */
#include "cost/forms/frmbugaa2.h"

#include "cost/engine/coststate.h"
#include "cost/files/bugacopy.h"
#include "cost/forms/bugaentryboxes.h"
#include "cost/forms/costformshost.h"
#include "cost/forms/ratebox.h"
#include "cost/forms/rategrids.h"
#include "cost/rates/ratelimits.h"
#include "cost/forms/spreadoption.h"
#include "cost/rates/bugaa2cells.h"
#include "cost/rates/ratehelpers.h"

#include "platform/grid/gridlimits.h"
#include "ui/guard.h"
#include "ui/sheettablemodel.h"
#include "ui/sheetview.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>

namespace qost {

using namespace rategrids;
using grid::SheetModel;

namespace {

// Registers the form under CostEditor::BugaA2 during static initialisation; the object itself is
// not used again here.
const EditorRegistrar registrar(CostEditor::BugaA2, &ShowEditor<frmBugaA2>);

// The two heading rows of sprProc, valid once its heading row count is set to 2.
constexpr int H1 = SheetModel::HeadingRow;
constexpr int H2 = SheetModel::HeadingRow + 1;

// Converts from UTF-8 and leaves the joining to LoadClassHeader, so the load tables below can be
// plain character arrays.
QString threeLines(const char* a, const char* b, const char* c)
{
    return LoadClassHeader(QString::fromUtf8(a), QString::fromUtf8(b), QString::fromUtf8(c));
}

// The single pipe's tools of the association's table, with their units.
const QStringList& singleTools()
{
    // Each tool has its unit at the same position in singleUnits(), so the two lists must be
    // changed together: the third and fourth, the drill pipe and its head, count in 本 and the
    // other four in 個. The list is built on the first call and handed out by reference.
    static const QStringList t = {QStringLiteral("シャンクロッド     (ハンマーサブ)"), QStringLiteral("打込アダプタ"),
                                  QStringLiteral("ドリルパイプ(1.5m標準)"), QStringLiteral("ドリルパイプヘッド"),
                                  QStringLiteral("先端ビット"), QStringLiteral("ウォータースイベル")};
    return t;
}

const QStringList& singleUnits()
{
    static const QStringList u = {QStringLiteral("個"), QStringLiteral("個"), QStringLiteral("本"),
                                  QStringLiteral("本"), QStringLiteral("個"), QStringLiteral("個")};
    return u;
}

} // namespace

frmBugaA2::frmBugaA2(QWidget* owner)
    : BugaEditor(&typBUGA::BugaA2, &rates::BugaA2Cells,
                 FrameSetup{QStringLiteral("frmBugaA2"), QStringLiteral("歩掛設定―アンカー工(日本アンカー協会)"),
                            QStringLiteral("ｱﾝｶｰ工:ｱﾝｶｰ協会"), 10500, 7500, false, QStringLiteral("Command1"),
                            QStringLiteral("Command4"), QStringLiteral("Command2"), QStringLiteral("名前をつけて保存"),
                            true},
                 owner, QStringLiteral("TabStrip1"))
{
    // The order of these calls matters: buildPourFixPage binds all six entries of lines_, and the
    // first four are made by the page builders before it.
    buildCrewPage();
    buildDigPages();
    buildMoveProcPage();
    buildInsPage();
    buildPourFixPage();
    buildHeadPage();
    // The key help stays as the users know it; F3 empties a cell.
    caption(this, QStringLiteral("<キー操作>"), 120, 6900, 1500);
    caption(this, QStringLiteral("DEL,F2:値を0に"), 1620, 6900, 1800);
    caption(this, QStringLiteral("F3    :値を消去"), 1620, 7150, 1800);
}

// Each grid of the form passes through here once it is made, so the keys act alike in all of them.
// The signal's second argument is not used. Qt drops the connection when the view or the form is
// destroyed.
void frmBugaA2::takeKeys(ui::SheetView* view)
{
    connect(view, &ui::SheetView::keyDown, this, [this, view](int key, int) {
        ui::guard(this, [view, key] { basSpreadOption::SpreadKeyDown(*view, int16_t(key)); });
    });
}

// 編成人員: persons per day of each job, columns 世話役 to 普通作業員.
TV_GRID_LIMITS(bugaA2Crew, "frmBugaA2", "sprHenseiAnc", rates::RateGridColumns("frmBugaA2", "sprHenseiAnc"))

void frmBugaA2::buildCrewPage()
{
    QWidget* page = addPage(QStringLiteral("picBugaA2_0"), QStringLiteral("編成人員"), {QStringLiteral("sprHenseiAnc")});
    caption(page, QStringLiteral("(人/日)"), 7800, 60, 1200)->setAlignment(Qt::AlignRight);
    const QStringList heads = {QStringLiteral("工種"), QStringLiteral("条件"), QStringLiteral("世話役"),
                               QStringLiteral("特殊 作業員"), QStringLiteral("普通 作業員")};
    for (int c = 1; c <= 5; ++c)
        crew_.setText(c, 0, heads[c - 1]);
    QStringList kinds;
    QStringList conditions;
    for (int r = 1; r <= 40; ++r)
        kinds << QString();
    // Index i is grid row i + 1. A job's name stands in one row near the middle of its block:
    // drilling is rows 1 to 6 with the name in row 3, moving is 7 to 12 with the name in row 9,
    // tendon assembly is 13 to 35 with the name in row 24. Rows 36 to 40 are one job each.
    kinds[2] = QStringLiteral("削孔工");
    kinds[8] = QStringLiteral("移設工");
    kinds[23] = QStringLiteral("テンドン組立加工工");
    kinds[35] = QStringLiteral("テンドン挿入工");
    kinds[36] = QStringLiteral("注入打設工");
    kinds[37] = QStringLiteral("緊張定着工");
    kinds[38] = QStringLiteral("アンカーヘッド部処理工");
    kinds[39] = QStringLiteral("背面処理工");
    // The list must come to 40 entries to fit the rows: twice six diameters, the anchor types,
    // then five blanks, so A2AnchorRows has to supply 23. One entry more or less would shift the
    // blanks against rows 36 to 40.
    conditions << DiameterNames() << DiameterNames();
    for (const rates::A2AnchorRow& a : rates::A2AnchorRows)
        conditions << QString::fromUtf8(a.crewName);
    for (int r = 36; r <= 40; ++r)
        conditions << QString();
    fixedTextColumn(crew_, 1, kinds, false);
    fixedTextColumn(crew_, 2, conditions);
    crew_.setColumnHidden(0, true);
    // Twelve diameter rows come first, so anchor type n is row n + 12 here and the first type is
    // row 13. sprProc and sprIns hide the same type without the offset.
    crew_.setRowHidden(rates::A2HiddenAnchorRow + 12, true);
    crew_.setColumnWidth(1, 22);
    crew_.setColumnWidth(2, 22);
    for (int c = 3; c <= 5; ++c)
        crew_.setColumnWidth(c, 11);
    // Columns 1 and 2 are fixed text, so the cursor starts in the first column that takes a value.
    crew_.setActiveCell(3, 1);
    takeKeys(addFittedGrid(page, QStringLiteral("sprHenseiAnc"), crew_, 240, 330, 9000, 5500));
}

// 削孔地質係数・削孔径係数, the drilling correction factors and the tool wear
// per 10 m drilled (a fraction of one piece).
TV_GRID_LIMITS(bugaA2Dig, "frmBugaA2", "sprDig", rates::RateGridColumns("frmBugaA2", "sprDig"))
TV_GRID_LIMITS(bugaA2DigCorr, "frmBugaA2", "sprDigCorr", rates::RateGridColumns("frmBugaA2", "sprDigCorr"))
TV_GRID_LIMITS(bugaA2Pipe0, "frmBugaA2", "sprPipe_0", rates::RateGridColumns("frmBugaA2", "sprPipe_0"))
TV_GRID_LIMITS(bugaA2Pipe1, "frmBugaA2", "sprPipe_1", rates::RateGridColumns("frmBugaA2", "sprPipe_1"))

void frmBugaA2::buildDigPages()
{
    QWidget* page = addPage(QStringLiteral("picBugaA2_1"), QStringLiteral("削孔工1"),
                            {QStringLiteral("sprDigCorr"), QStringLiteral("sprDig")});
    caption(page, QStringLiteral("●削孔地質係数、削孔径係数"), 120, 60, 5000);
    SetUpDigFactorGrid(dig_, QStringLiteral("削孔径係数(削孔径)"));
    takeKeys(addFittedGrid(page, QStringLiteral("sprDig"), dig_, 120, 330, 6300, 3600));
    caption(page, QStringLiteral("●削孔方式係数、削孔機械係数、作業条件による補正係数"), 120, 4020, 6000);
    SetUpDigCorrGrid(digCorr_);
    takeKeys(addFittedGrid(page, QStringLiteral("sprDigCorr"), digCorr_, 240, 4300, 4200, 1660));

    page = addPage(QStringLiteral("picBugaA2_2"), QStringLiteral("削孔工2"),
                   {QStringLiteral("sprPipe_0"), QStringLiteral("sprPipe_1")});
    caption(page, QStringLiteral("●削孔ツールス損耗率"), 120, 30, 3000);
    // The combo and its caption stand at top, the grid 300 lower: the first grid runs from 630 to
    // 2930, just clear of the second combo at 2950, and the second from 3250 to 6190.
    for (int p = 0; p <= 1; ++p) {
        const int top = p == 0 ? 330 : 2950;
        cboDigL[std::size_t(p)] = addDigLengthCombo(page, p, top);
        caption(page, QStringLiteral("(削孔10m当り)"), 4300, top, 1500);
        // The single pipe takes the tool list defined above, the double pipe the shared one.
        if (p == 0)
            SetUpToolWearGrid(pipe_[0], singleTools(), singleUnits());
        else
            SetUpToolWearGrid(pipe_[1], ToolNames(1, true), ToolUnits(1));
        // Comes after the set-up call, so the corner ends blank whatever heading that call put
        // there.
        pipe_[std::size_t(p)].setText(0, 0, QString());
        pipe_[std::size_t(p)].setRowHeight(1, 24);
        pipe_[std::size_t(p)].setActiveCell(2, 1);
        takeKeys(addFittedGrid(page, QStringLiteral("sprPipe_%1").arg(p), pipe_[std::size_t(p)], 240, top + 300,
                               p == 0 ? 6300 : 9900, p == 0 ? 2300 : 2940));
        connect(cboDigL[std::size_t(p)], &QComboBox::currentIndexChanged, this, [this, p](int) {
            ui::guard(this, [this, p] {
                // Leaves the block alone while resetAfterLoad sets the combos, and also while
                // intFileState is -1 or no block is loaded.
                if (!lengthReady_ || intFileState == -1 || !blockLoaded())
                    return;
                // The order matters: StoreToolWear still works with the old index in shownLength_,
                // and ShowToolWear then replaces it. Going from the first length to the second
                // stores the grid as set 0 + 1 = 1 and shows set 1 + 1 = 2. The other way round,
                // the user's entries would be overwritten before they reached the block.
                StoreToolWear(p);
                ShowToolWear(p);
            });
        });
    }
    // A narrower combo for this one line, which stands at the right of the page from 6750 on; the
    // width is set to 2400 afterwards for the lines of the later pages.
    zappiComboWidth = 1900;
    lines_[0] = addZappiLine(page, QStringLiteral("●削孔工の諸雑費率"), QStringLiteral("cboDigZ"),
                             QStringLiteral("imtDigZ"), 6750, 330);
    zappiComboWidth = 2400;
}

// 組立加工歩掛 in days per 10 m, per anchor type and design load.
TV_GRID_LIMITS(bugaA2Proc, "frmBugaA2", "sprProc", rates::RateGridColumns("frmBugaA2", "sprProc"))

void frmBugaA2::buildMoveProcPage()
{
    QWidget* page = addPage(QStringLiteral("picBugaA2_3"), QStringLiteral("移設工\n組立・加工工"),
                            {QStringLiteral("sprProc"), QStringLiteral("imtMove")});
    caption(page, QStringLiteral("●移設歩掛"), 120, 30, 2000);
    // The name imtMove is both the object name and the key given to DeclaredOutput, so the two
    // must change together. The lambda fetches the member at each call and keeps no reference from
    // the time of building.
    imtMove = addOutputLine(page, QStringLiteral("移設能率"), 360, 1000, 1400, 300, QStringLiteral("imtMove"),
                            DeclaredOutput(editorName(), QStringLiteral("imtMove")),
                            QStringLiteral("(日/回)"), [this]() -> float& { return usrBugaWork.usrMove.sglVal; });
    lines_[1] = addZappiLine(page, QStringLiteral("●移設工の諸雑費率"), QStringLiteral("cboMoveZ"),
                             QStringLiteral("imtMoveZ"), 4200, 30);

    caption(page, QStringLiteral("●組立加工歩掛"), 120, 750, 2000);
    caption(page, QStringLiteral("(日/10m)"), 8400, 750, 1200);
    proc_.setHeadingRowCount(2);
    heading(proc_, 1, H1, 1, H2, QStringLiteral("種別"));
    heading(proc_, 2, H1, 8, H1, QStringLiteral("設計荷重"));
    // 以下 includes the limit, so 700kN belongs to the second class, column 3, and a load above
    // 2000kN to the last, column 8. Class i of this table goes to column i + 2, because column 1
    // holds the anchor type.
    const char* const loads[7][3] = {{"400kN", "(40tf)", "以下"},    {"700kN", "(70tf)", "以下"},
                                     {"1000kN", "(100tf)", "以下"},  {"1300kN", "(130tf)", "以下"},
                                     {"1600kN", "(160tf)", "以下"},  {"2000kN", "(200tf)", "以下"},
                                     {"2000kN", "(200tf)", "超え"}};
    for (int n = 2; n <= 8; ++n)
        proc_.setText(n, H2, threeLines(loads[n - 2][0], loads[n - 2][1], loads[n - 2][2]));
    proc_.setRowHeight(H2, 42);
    QStringList names;
    for (const rates::A2AnchorRow& a : rates::A2AnchorRows)
        names << QString::fromUtf8(a.procName);
    fixedTextColumn(proc_, 1, names);
    proc_.setColumnHidden(0, true);
    // The row number is that of the anchor table itself, as the names start in row 1 here.
    proc_.setRowHidden(rates::A2HiddenAnchorRow, true);
    proc_.setColumnWidth(1, 20);
    for (int n = 2; n <= 8; ++n)
        proc_.setColumnWidth(n, 8);
    proc_.setActiveCell(2, 1);
    takeKeys(addFittedGrid(page, QStringLiteral("sprProc"), proc_, 240, 1020, 9600, 3900));
    lines_[2] = addZappiLine(page, QStringLiteral("●組立・加工工の諸雑費率"), QStringLiteral("cboProcZ"),
                             QStringLiteral("imtProcZ"), 120, 5000);
}

// テンドン挿入能率 in days per 10 m, per anchor type and design load.
TV_GRID_LIMITS(bugaA2Ins, "frmBugaA2", "sprIns", rates::RateGridColumns("frmBugaA2", "sprIns"))

void frmBugaA2::buildInsPage()
{
    QWidget* page = addPage(QStringLiteral("picBugaA2_4"), QStringLiteral("挿入工"), {QStringLiteral("sprIns")});
    caption(page, QStringLiteral("●テンドン挿入能率"), 120, 30, 3000);
    caption(page, QStringLiteral("テンドン長"), 3000, 30, 1200);
    cboTendonL = new QComboBox(page);
    cboTendonL->setObjectName(QStringLiteral("cboTendonL"));
    cboTendonL->addItems({QStringLiteral("30m未満"), QStringLiteral("30m以上")});
    // A QComboBox selects its first entry by itself when an empty one is filled, so this is what
    // leaves the choice open until a block is loaded. The handler is not yet connected at this
    // point.
    cboTendonL->setCurrentIndex(-1);
    place(*cboTendonL, 4200, 0, 1300, 330);
    caption(page, QStringLiteral("(日/10m)"), 7600, 30, 1200);
    // These classes are not those of sprProc: there are five instead of seven, and 未満 excludes the
    // limit. A load of 700kN is in column 3 of sprProc but in column 4 here, below 1300kN.
    const QStringList heads = {QStringLiteral("アンカー種類"), QStringLiteral("400kN\n(40tf)\n未満"),
                               QStringLiteral("700kN\n(70tf)\n未満"), QStringLiteral("1300kN\n(130tf)\n未満"),
                               QStringLiteral("2000kN\n(200tf)\n未満"), QStringLiteral("2000kN\n(200tf)\n超え")};
    for (int c = 1; c <= 6; ++c)
        ins_.setText(c, 0, heads[c - 1]);
    ins_.setRowHeight(0, 42);
    QStringList names;
    for (const rates::A2AnchorRow& a : rates::A2AnchorRows)
        names << QString::fromUtf8(a.insName);
    fixedTextColumn(ins_, 1, names);
    ins_.setColumnHidden(0, true);
    ins_.setRowHidden(rates::A2HiddenAnchorRow, true);
    ins_.setColumnWidth(1, 20);
    for (int n = 2; n <= 6; ++n)
        ins_.setColumnWidth(n, 9);
    ins_.setActiveCell(2, 1);
    takeKeys(addFittedGrid(page, QStringLiteral("sprIns"), ins_, 240, 400, 7600, 4500));
    connect(cboTendonL, &QComboBox::currentIndexChanged, this, [this](int) {
        ui::guard(this, [this] {
            if (!lengthReady_ || intFileState == -1 || !blockLoaded())
                return;
            // As with the tool wear, the grid is stored under the old shownTendon_ before
            // ShowInsertRates takes over the new index.
            StoreInsertRates();
            ShowInsertRates();
        });
    });
    lines_[3] = addZappiLine(page, QStringLiteral("●挿入工の諸雑費率"), QStringLiteral("cboInsZ"),
                             QStringLiteral("imtInsZ"), 120, 5000);
}

// 注入材割増率 per soil and 緊張定着工 standard output per design load.
TV_GRID_LIMITS(bugaA2PourExt, "frmBugaA2", "sprPourExt", rates::RateGridColumns("frmBugaA2", "sprPourExt"))
TV_GRID_LIMITS(bugaA2Fix, "frmBugaA2", "sprFix", rates::RateGridColumns("frmBugaA2", "sprFix"))

void frmBugaA2::buildPourFixPage()
{
    QWidget* page = addPage(QStringLiteral("picBugaA2_5"), QStringLiteral("注入打設工\n緊張定着工"),
                            {QStringLiteral("sprFix"), QStringLiteral("sprPourExt")});
    caption(page, QStringLiteral("●注入打設歩掛"), 120, 30, 2000);
    imtPour = addOutputLine(page, QStringLiteral("注入打設能率"), 360, 1300, 1700, 300, QStringLiteral("imtPour"),
                            DeclaredOutput(editorName(), QStringLiteral("imtPour")),
                            QStringLiteral("(日/m³)"), [this]() -> float& { return usrBugaWork.usrPour.sglVal; });
    lines_[4] = addZappiLine(page, QStringLiteral("●注入打設工の諸雑費率"), QStringLiteral("cboPourZ"),
                             QStringLiteral("imtPourZ"), 4200, 30);
    caption(page, QStringLiteral("●注入材割増率"), 120, 750, 2000);
    // A copy of the shared names, because the third soil is worded differently on this page alone.
    QStringList soils = SoilNames();
    soils[2] = QStringLiteral("崩質土");
    SetUpPourExtGrid(pourExt_, soils, 8, 8);
    takeKeys(addFittedGrid(page, QStringLiteral("sprPourExt"), pourExt_, 240, 1020, 2000, 3250));

    caption(page, QStringLiteral("●緊張定着工歩掛"), 2700, 750, 2500);
    caption(page, QStringLiteral("(日/本)"), 8800, 750, 900);
    // The limits are inclusive here: 1500kN is in the third class, and the fifth holds what is
    // above 2500kN.
    const char* const loads[5][3] = {{"400kN", "(40tf)", "以下"},   {"700kN", "(70tf)", "以下"},
                                     {"1500kN", "(150tf)", "以下"}, {"2500kN", "(250tf)", "以下"},
                                     {"2500kN", "(250tf)", "超え"}};
    QStringList classes;
    for (const auto& l : loads)
        classes << threeLines(l[0], l[1], l[2]);
    SetUpLoadClassGrid(fix_, QStringLiteral("標準能率"), classes, 2, 0.01, 9.99, 9);
    takeKeys(addFittedGrid(page, QStringLiteral("sprFix"), fix_, 2820, 1020, 6500, 1250));
    lines_[5] = addZappiLine(page, QStringLiteral("●緊張定着工の諸雑費率"), QStringLiteral("cboFixZ"),
                             QStringLiteral("imtFixZ"), 2700, 2450);
    // Entry i belongs to lines_[i]: drilling, moving, assembly, insertion, grouting, tensioning.
    // showBoxes and readBoxes list the same six settings in the same order; a change in one place
    // alone would show or store a rate under the wrong job. The binding waits until here because
    // lines_[5] has only just been made.
    const std::array<std::function<float&()>, 6> members = {
        [this]() -> float& { return usrBugaWork.usrDig.usrZappi.sglRitu; },
        [this]() -> float& { return usrBugaWork.usrMove.usrZappi.sglRitu; },
        [this]() -> float& { return usrBugaWork.usrProc.usrZappi.sglRitu; },
        [this]() -> float& { return usrBugaWork.usrIns.usrZappi.sglRitu; },
        [this]() -> float& { return usrBugaWork.usrPour.usrZappi.sglRitu; },
        [this]() -> float& { return usrBugaWork.usrFix.usrZappi.sglRitu; },
    };
    for (std::size_t i = 0; i < members.size(); ++i)
        lines_[i].box->bindRate(members[i]);
}

// 頭部処理工 places per day, whole numbers, and the misc-expense rates in
// whole percent; the base of rows 1 and 2 is chosen in the combo over column 1.
TV_GRID_LIMITS(bugaA2Head, "frmBugaA2", "sprHead", rates::RateGridColumns("frmBugaA2", "sprHead"))
TV_GRID_LIMITS(bugaA2Zappi, "frmBugaA2", "sprZappiAnc", rates::RateGridColumns("frmBugaA2", "sprZappiAnc"))

void frmBugaA2::buildHeadPage()
{
    QWidget* page = addPage(QStringLiteral("picBugaA2_6"), QStringLiteral("頭部処理工"), {QStringLiteral("sprHead")});
    caption(page, QStringLiteral("●標準能率"), 120, 30, 2000);
    caption(page, QStringLiteral("(箇所/日)"), 3800, 30, 1200);
    head_.setText(1, 0, QStringLiteral("標準能率"));
    SetRowHeaders(head_, {QStringLiteral("アンカーヘッド部処理工"), QStringLiteral("背面処理工")});
    head_.setColumnWidth(0, 24);
    head_.setColumnWidth(1, 10);
    takeKeys(addFittedGrid(page, QStringLiteral("sprHead"), head_, 240, 330, 4600, 1100));

    caption(page, QStringLiteral("●諸雑費率"), 120, 1600, 2000);
    caption(page, QStringLiteral("（%）"), 5600, 1600, 800);
    zappi_.setText(0, 0, QStringLiteral("工種"));
    heading(zappi_, 1, 0, 2, 0, QStringLiteral("諸雑費"));
    SetRowHeaders(zappi_, {QStringLiteral("アンカーヘッド部処理工"), QStringLiteral("背面処理工"),
                           QStringLiteral("アンカー工")});
    // The base of the third row is fixed, the overall total, so it is a static text and gets no
    // combo.
    zappi_.setCellType(1, 3, grid::CellType::Static);
    zappi_.setLocked(1, 3, true);
    zappi_.setText(1, 3, QStringLiteral("全合計の"));
    // The base of rows 1 and 2 is the combo laid over the cell; the cell
    // itself takes no typing or pasting.
    for (int r = 1; r <= 2; ++r)
        zappi_.setLocked(1, r, true);
    zappi_.setColumnWidth(0, 24);
    zappi_.setColumnWidth(1, 20);
    zappi_.setColumnWidth(2, 6);
    zappi_.setActiveCell(2, 1);
    zappiView_ = addFittedGrid(page, QStringLiteral("sprZappiAnc"), zappi_, 240, 1900, 6400, 1400);
    takeKeys(zappiView_);
    // Needs zappiView_ from above, as the combos are laid into that view. Both are made now, so
    // they are on the page before any values are shown.
    baseCell(1);
    baseCell(2);
}

// Returns the base combo of row 1 or 2 and makes it if it is not there. setIndexWidget hands the
// combo to the view, which may delete it, for instance when its model is reset; the QPointer is
// then null and the next call builds a new one. Callers should therefore fetch it through this
// method each time and not keep the pointer.
QComboBox* frmBugaA2::baseCell(int row)
{
    QPointer<QComboBox>& cell = baseCells_[std::size_t(row - 1)];
    if (!cell) {
        cell = addBaseCombo(zappiView_, QStringLiteral("sprZappiAnc_Base_%1").arg(row));
        // The view's model counts from 0 and leaves out the headings, so sheet column 1, row 1 is
        // index (0, 0).
        zappiView_->setIndexWidget(zappiView_->model()->index(row - 1, 0), cell);
    }
    return cell;
}

void frmBugaA2::resetAfterLoad()
{
    // The switches store nothing into the newly loaded copy.
    lengthReady_ = false;
    // With lengthReady_ false the handlers return at once; otherwise they would read grids that
    // still show the former values into the new block. shownLength_ and shownTendon_ keep their
    // old values here and follow the combos when showBoxes next runs.
    for (QComboBox* c : cboDigL)
        c->setCurrentIndex(0);
    cboTendonL->setCurrentIndex(0);
    lengthReady_ = true;
}

// Remembers the combo's index as the set now in the grid, which is what StoreToolWear relies on
// later. The cell tables count lengths from 1, hence the + 1. With nothing selected the index is
// -1 and the grid is left as it is.
void frmBugaA2::ShowToolWear(int pipe)
{
    const std::size_t p = std::size_t(pipe);
    shownLength_[p] = cboDigL[p]->currentIndex();
    if (shownLength_[p] >= 0)
        rates::ShowCells(rates::BugaA2ToolWearCells(pipe, shownLength_[p] + 1), usrBugaWork, sheetLookup());
}

// Reads the grid back into the set it was filled from, not the one the combo shows now; during a
// switch the two differ. An index of -1 means that no set is on view, so there is nothing to
// store.
void frmBugaA2::StoreToolWear(int pipe)
{
    const std::size_t p = std::size_t(pipe);
    if (shownLength_[p] >= 0)
        rates::ReadCells(rates::BugaA2ToolWearCells(pipe, shownLength_[p] + 1), usrBugaWork, sheetLookup());
}

// Works like ShowToolWear for the two tendon lengths: index 0, below 30m, is set 1, and index 1 is
// set 2.
void frmBugaA2::ShowInsertRates()
{
    shownTendon_ = cboTendonL->currentIndex();
    if (shownTendon_ >= 0)
        rates::ShowCells(rates::BugaA2InsertCells(shownTendon_ + 1), usrBugaWork, sheetLookup());
}

// Uses the remembered index for the same reason as StoreToolWear.
void frmBugaA2::StoreInsertRates()
{
    if (shownTendon_ >= 0)
        rates::ReadCells(rates::BugaA2InsertCells(shownTendon_ + 1), usrBugaWork, sheetLookup());
}

void frmBugaA2::showBoxes()
{
    typBUGA_A2& b = usrBugaWork;
    // The Show calls do more than fill the grids: they also bring the remembered indexes in line
    // with the combos, so a later store goes to the right set.
    ShowToolWear(0);
    ShowToolWear(1);
    ShowInsertRates();
    const typBUGA_ZAPPI* zappis[6] = {&b.usrDig.usrZappi, &b.usrMove.usrZappi, &b.usrProc.usrZappi,
                                      &b.usrIns.usrZappi, &b.usrPour.usrZappi, &b.usrFix.usrZappi};
    for (std::size_t i = 0; i < 6; ++i) {
        ShowBase(*lines_[i].combo, zappis[i]->bytBase);
        lines_[i].box->showRate(zappis[i]->sglRitu);
    }
    imtMove->showValue(b.usrMove.sglVal);
    imtPour->showValue(b.usrPour.sglVal);
    // These two rows have just their base handled here; their combos are fetched through baseCell,
    // which makes them again if the view has dropped them.
    ShowBase(*baseCell(1), b.usrHead.usrZappi.bytBase);
    ShowBase(*baseCell(2), b.usrHead2.usrZappi.bytBase);
}

void frmBugaA2::readBoxes()
{
    typBUGA_A2& b = usrBugaWork;
    // Stores the length sets now on view; sets seen earlier were stored when the combo was
    // switched.
    StoreToolWear(0);
    StoreToolWear(1);
    StoreInsertRates();
    typBUGA_ZAPPI* zappis[6] = {&b.usrDig.usrZappi, &b.usrMove.usrZappi, &b.usrProc.usrZappi,
                                &b.usrIns.usrZappi, &b.usrPour.usrZappi, &b.usrFix.usrZappi};
    for (std::size_t i = 0; i < 6; ++i) {
        // The base is read before the rate, and readRate is handed the rate the block holds now.
        // The pointers lead into usrBugaWork, so both results land there directly.
        zappis[i]->bytBase = ReadBase(*lines_[i].combo);
        zappis[i]->sglRitu = lines_[i].box->readRate(zappis[i]->sglRitu);
    }
    b.usrMove.sglVal = imtMove->readValue(b.usrMove.sglVal);
    b.usrPour.sglVal = imtPour->readValue(b.usrPour.sglVal);
    b.usrHead.usrZappi.bytBase = ReadBase(*baseCell(1));
    b.usrHead2.usrZappi.bytBase = ReadBase(*baseCell(2));
}

void frmBugaA2::clearBlock()
{
    // Emptying starts behind the fixed text: column 3 for the crews, whose first two columns name
    // job and condition, column 1 where the texts are row headers, and column 2 for grids with
    // names or units in column 1.
    basF_BUGA::ClearSpreadCells(crew_, 3, 1);
    for (SheetModel* s : {&dig_, &digCorr_, &pourExt_, &fix_, &head_})
        basF_BUGA::ClearSpreadCells(*s, 1, 1);
    // "全合計の" stays; the rates go.
    basF_BUGA::ClearSpreadCells(zappi_, 2, 1);
    for (SheetModel* s : {&pipe_[0], &pipe_[1], &proc_, &ins_})
        basF_BUGA::ClearSpreadCells(*s, 2, 1);
    // Empties the six base combos; the rates beside them follow in a second pass, once the tendon
    // length and the two combos of sprZappiAnc are cleared as well.
    for (const ZappiLine& l : lines_)
        l.combo->setCurrentIndex(-1);
    cboTendonL->setCurrentIndex(-1);
    baseCell(1)->setCurrentIndex(-1);
    baseCell(2)->setCurrentIndex(-1);
    for (const ZappiLine& l : lines_)
        l.box->setText(QString());
    imtMove->setText(QString());
    imtPour->setText(QString());
}

} // namespace qost
