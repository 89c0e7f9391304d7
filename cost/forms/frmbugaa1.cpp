/*
 * Builds the seven-page editor for the labour rates and moves its combos and number boxes to and
 * from the working block usrBugaWork. The constructor makes the tabs and fills each page once: the
 * grids are set up on SheetModel members and attached to views, and each misc-expense line made by
 * addZappi is also recorded in zappi_. showBoxes, readBoxes and clearBlock walk that list, so
 * another such line needs no code there. afterLoad returns to the first page with bytTabReady at
 * 0, which keeps tabClicked from moving the focus or hiding rows until a later click.
 */
#include "cost/forms/frmbugaa1.h"

#include "cost/engine/coststate.h"
#include "cost/files/bugacopy.h"
#include "cost/forms/costformshost.h"
#include "cost/forms/frmbugapaged.h"
#include "cost/forms/ratebox.h"
#include "cost/forms/rategrids.h"
#include "cost/rates/ratelimits.h"
#include "cost/rates/bugaa1cells.h"
#include "cost/rates/ratehelpers.h"
#include "cost/records/costmarkers.h"

#include "platform/grid/gridlimits.h"
#include "ui/guard.h"
#include "ui/numberbox.h"
#include "ui/sheetview.h"
#include "ui/tabs.h"

#include <QFontMetrics>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTabBar>

namespace qost {

using namespace rategrids;
using grid::SheetModel;

namespace {

// Constructed during static initialisation; it ties CostEditor::BugaA1 to the function that shows
// this form, and no other line here refers to it.
const EditorRegistrar registrar(CostEditor::BugaA1, &ShowEditor<frmBugaA1>);

// Row addresses for headings of several rows. The grid gets a matching setHeadingRowCount first:
// sprProc sets 3 and uses h1 to h3, sprFix sets 2 and uses h1 and h2. Grids with a single heading
// row write to row 0 instead.
constexpr int h1 = SheetModel::HeadingRow;
constexpr int h2 = SheetModel::HeadingRow + 1;
constexpr int h3 = SheetModel::HeadingRow + 2;

// Heading text of design-load class k, which must be 0 to 3 because the table is read without a
// check. 未満 excludes the limit, so a load of 1300kN belongs to k = 2 (below 2000kN) and 2000kN
// itself to k = 3, where the same figure stands with 以上. The two line breaks make three lines,
// hence the height of 42 for the heading rows that hold it.
QString loadClass(int k)
{
    static const char* const texts[4][3] = {{"400kN", "(40tf)", "未満"},
                                            {"1300kN", "(130tf)", "未満"},
                                            {"2000kN", "(200tf)", "未満"},
                                            {"2000kN", "(200tf)", "以上"}};
    return QString::fromUtf8(texts[k][0]) + QLatin1Char('\n') + QString::fromUtf8(texts[k][1]) + QLatin1Char('\n')
           + QString::fromUtf8(texts[k][2]);
}

// Rows of sprProc hidden when its page is opened, in this order.
constexpr int ProcHidden[12] = {4, 5, 6, 7, 9, 13, 18, 20, 21, 12, 24, 25};
// Rows of sprFix hidden when its page is opened.
constexpr int FixHidden[9] = {4, 5, 6, 7, 9, 13, 18, 20, 21};

} // namespace

frmBugaA1::frmBugaA1(QWidget* owner)
    : BugaEditor(&typBUGA::BugaA1, &rates::BugaA1Cells,
                 FrameSetup{QStringLiteral("frmBugaA1"), QStringLiteral("歩掛設定―アンカー工(国土交通省)"),
                            QStringLiteral("ｱﾝｶｰ工(国土交通省)"), 10500, 7230},
                 owner)
{
    TabStrip1 = new ui::Tabs(body());
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    place(*TabStrip1, 120, 0, 10260, 6150);
    // Tall enough for the captions in two lines of the tab bar's font.
    const int tabHeight = 2 * QFontMetrics(TabStrip1->tabBar()->font()).lineSpacing() + 8;
    // With a line spacing of 15 pixels, for example, tabHeight is 2 * 15 + 8 = 38. The height
    // applies to all seven tabs, though only three captions have a line break.
    TabStrip1->tabBar()->setStyleSheet(
        QStringLiteral("QTabBar::tab { height: %1px; padding: 0px 8px; }").arg(tabHeight));
    const QStringList tabs = {QStringLiteral("編成人員"), QStringLiteral("削孔工1"), QStringLiteral("削孔工2"),
                              QStringLiteral("加工・組立\n挿入工"), QStringLiteral("注入打設工"),
                              QStringLiteral("緊張・定着\n頭部処理工"), QStringLiteral("移設・足場\nその他")};
    std::array<QWidget*, 7> pages{};
    // The position in tabs is the page number used throughout: in the object name, in the build
    // calls below and in tabClicked, whose focus table and tests for 3 and 5 count the same way.
    // Moving a page means changing all of these together.
    for (int i = 0; i < 7; ++i) {
        pages[size_t(i)] = new QWidget;
        pages[size_t(i)]->setObjectName(QStringLiteral("PicBugaA1_%1").arg(i));
        TabStrip1->addTab(pages[size_t(i)], tabs[i]);
    }
    buildCrewPage(pages[0]);
    buildDigPage(pages[1]);
    buildToolPage(pages[2]);
    buildProcPage(pages[3]);
    buildPourPage(pages[4]);
    buildFixPage(pages[5]);
    buildOtherPage(pages[6]);
    // Connected after the pages are filled, so the handler finds the grids it looks up by name.
    connect(TabStrip1, &ui::Tabs::tabClicked, this, [this](int) { ui::guard(this, [this] { tabClicked(); }); });
}

// member is a plain function pointer that picks one setting out of a block, so callers pass
// lambdas without captures. It is kept, not resolved here: the box's accessor and the loops over
// zappi_ call it on usrBugaWork at the moment of use. The texts sit 45 lower than the boxes to
// line up with them; a top of 4860 puts them at 4905.
void frmBugaA1::addZappi(QWidget* page, const QString& text, const QString& combo, const QString& box, int top,
                         typBUGA_ZAPPI& (*member)(typBUGA_A1&))
{
    caption(page, text, 240, top + 45, 4500);
    QComboBox* base = addBaseCombo(page, combo);
    place(*base, 4800, top, 2400, 330);
    caption(page, QStringLiteral("の"), 7260, top + 45, 300);
    RateBox* rate = addRateBox(page, box, base);
    place(*rate, 7560, top, 600, 330);
    caption(page, QStringLiteral("(%)"), 8220, top + 45, 600);
    rate->bindRate([this, member]() -> float& { return member(usrBugaWork).sglRitu; });
    zappi_.push_back({base, rate, member});
}

// 編成人員: persons per day of each job.
TV_GRID_LIMITS(bugaA1Crew, "frmBugaA1", "sprHenseiAnc", rates::RateGridColumns("frmBugaA1", "sprHenseiAnc"))

void frmBugaA1::buildCrewPage(QWidget* page)
{
    caption(page, QStringLiteral("●編成人員"), 120, 120);
    caption(page, QStringLiteral("(人/日)"), 7800, 120, 1200)->setAlignment(Qt::AlignRight);
    crew_.setText(0, 0, QStringLiteral("工種 ／ 削孔径"));
    crew_.setText(1, 0, QStringLiteral("世話役"));
    crew_.setText(2, 0, QStringLiteral("特殊作業員"));
    crew_.setText(3, 0, QStringLiteral("普通作業員"));
    // Rows 1 to 6 are the drilling crew, one row per diameter with name index r - 1; rows 7 to 10
    // are jobs that do not depend on the diameter.
    for (int r = 1; r <= 6; ++r)
        crew_.setText(0, r, QStringLiteral("削孔工　") + DiameterNames()[r - 1]);
    crew_.setText(0, 7, QStringLiteral("アンカー鋼材加工・組立、挿入工"));
    crew_.setText(0, 8, QStringLiteral("注入打設工"));
    crew_.setText(0, 9, QStringLiteral("緊張・定着・頭部処理工"));
    crew_.setText(0, 10, QStringLiteral("ボーリングマシン移設"));
    crew_.setColumnWidth(0, 34);
    crew_.setColumnWidth(SheetModel::All, 11);
    place(*addGrid(page, QStringLiteral("sprHenseiAnc"), crew_), 120, 390, 9600, 4400);
}

// 削孔歩掛 in days per 10 m, per soil and drilling diameter; the single pipe
// does not drill the three rocks (those cells are locked).
TV_GRID_LIMITS(bugaA1Dig, "frmBugaA1", "sprDig", rates::RateGridColumns("frmBugaA1", "sprDig"))

void frmBugaA1::buildDigPage(QWidget* page)
{
    caption(page, QStringLiteral("●削孔歩掛"), 120, 120);
    caption(page, QStringLiteral("(日/10m)"), 7800, 120, 1200)->setAlignment(Qt::AlignRight);
    dig_.setText(0, 0, QStringLiteral("削孔径"));
    for (int c = 1; c <= 9; ++c)
        dig_.setText(c, 0, SoilNames()[c - 1]);
    // Both pipe kinds run through the same six diameters: (r - 1) % 6 gives 0 to 5 for rows 1 to 6
    // and starts again at 0 in row 7, the first row of the double pipe.
    for (int r = 1; r <= 12; ++r)
        dig_.setText(0, r,
                     (r <= 6 ? QStringLiteral("単管　") : QStringLiteral("二重管　")) + DiameterNames()[(r - 1) % 6]);
    // The whole grid has the number format, also the single pipe's locked
    // rock cells, which pass their value through; the rate declaration holds
    // only the cells open to input.
    numberCells(dig_, 1, 1, 9, 12, 2, 0.01, 9.99);
    // Eighteen of the 108 cells; the same three columns stay open in rows 7 to 12 for the double
    // pipe.
    for (int r = 1; r <= 6; ++r) {
        for (int c = 7; c <= 9; ++c) {
            dig_.setLocked(c, r, true);
            dig_.setBackColor(c, r, GreyCellColor);
        }
    }
    dig_.setColumnWidth(0, 14);
    dig_.setColumnWidth(SheetModel::All, 6.5);
    place(*addGrid(page, QStringLiteral("sprDig"), dig_), 120, 390, 9900, 4300);
    addZappi(page, QStringLiteral("・ 削孔工の諸雑費率"), QStringLiteral("cboDigZ"), QStringLiteral("imtDigZ"), 4860,
             [](typBUGA_A1& b) -> typBUGA_ZAPPI& { return b.usrDig.usrZappi; });
}

// Wear of the drilling tools per 10 m drilled, a fraction of one piece.
TV_GRID_LIMITS(bugaA1Pipe0, "frmBugaA1", "sprPipe_0", rates::RateGridColumns("frmBugaA1", "sprPipe_0"))
TV_GRID_LIMITS(bugaA1Pipe1, "frmBugaA1", "sprPipe_1", rates::RateGridColumns("frmBugaA1", "sprPipe_1"))

void frmBugaA1::buildToolPage(QWidget* page)
{
    caption(page, QStringLiteral("●損耗率"), 120, 30);
    // Each grid starts 240 below its caption. The first runs from 510 to 2460, just above the
    // second caption at 2520, and the second from 2760 to 5710.
    const int tops[2] = {270, 2520};
    for (int p = 0; p < 2; ++p) {
        SheetModel& s = pipe_[size_t(p)];
        caption(page, p == 0 ? QStringLiteral("[単管]") : QStringLiteral("[二重管]"), 240, tops[p]);
        caption(page, QStringLiteral("(削孔10m当り)"), 7800, tops[p], 1200)->setAlignment(Qt::AlignRight);
        s.setText(0, 0, QStringLiteral("名称"));
        s.setText(1, 0, QStringLiteral("単位"));
        // Column 1 holds the unit, so the soil of column c has index c - 2. pipe_[0] has 7 columns
        // and shows six soils, without the three rocks; pipe_[1] has 10 and shows nine. The row
        // count also comes from the grid, 5 and 8, and ToolNames(p) must have at least that many
        // names.
        for (int c = 2; c <= s.columnCount(); ++c)
            s.setText(c, 0, SoilNames()[c - 2]);
        for (int r = 1; r <= s.rowCount(); ++r)
            s.setText(0, r, ToolNames(p)[r - 1]);
        fixedTextColumn(s, 1, ToolUnits(p), false);
        s.setColumnWidth(0, 26);
        s.setColumnWidth(1, 4);
        for (int c = 2; c <= s.columnCount(); ++c)
            s.setColumnWidth(c, 6.5);
        place(*addGrid(page, QStringLiteral("sprPipe_%1").arg(p), s), 120, tops[p] + 240, 9900, p == 0 ? 1950 : 2950);
    }
}

// 組立・加工、挿入歩掛 per product and design load, and its drilling-length correction.
TV_GRID_LIMITS(bugaA1Proc, "frmBugaA1", "sprProc", rates::RateGridColumns("frmBugaA1", "sprProc"))
TV_GRID_LIMITS(bugaA1ProcCorr, "frmBugaA1", "sprProcCorr", rates::RateGridColumns("frmBugaA1", "sprProcCorr"))

void frmBugaA1::buildProcPage(QWidget* page)
{
    caption(page, QStringLiteral("●組立・加工、挿入歩掛"), 120, 60);
    caption(page, QStringLiteral("(日/10本)"), 7800, 60, 1200)->setAlignment(Qt::AlignRight);
    proc_.setHeadingRowCount(3);
    heading(proc_, 1, h1, 1, h3, QStringLiteral("工法名"));
    heading(proc_, 2, h1, 5, h1, QStringLiteral("現場組立加工"));
    heading(proc_, 6, h1, 9, h1, QStringLiteral("工場組立加工"));
    heading(proc_, 2, h2, 5, h2, QStringLiteral("設計荷重"));
    heading(proc_, 6, h2, 9, h2, QStringLiteral("設計荷重"));
    // Both halves carry the same classes: class k stands in column 2 + k for assembly on site and
    // in 6 + k for assembly in the factory, so k = 3 fills columns 5 and 9.
    for (int k = 0; k < 4; ++k) {
        proc_.setText(2 + k, h3, loadClass(k));
        proc_.setText(6 + k, h3, loadClass(k));
    }
    proc_.setRowHeight(h3, 42);
    // The row header is not needed, because the product names are cells of column 1.
    proc_.setColumnHidden(0, true);
    QStringList names;
    for (const rates::A1ProductRow& p : rates::A1ProductRows)
        names << QString::fromUtf8(p.procName);
    fixedTextColumn(proc_, 1, names);
    // Follows fixedTextColumn, so that these five name cells end with the default background
    // whatever colour that call gives the column.
    for (int r = 19; r <= 23; ++r)
        proc_.setBackColor(1, r, grid::DefaultColor);
    proc_.setColumnWidth(1, 29.5);
    for (int c = 2; c <= 9; ++c)
        proc_.setColumnWidth(c, 5.9);
    place(*addGrid(page, QStringLiteral("sprProc"), proc_), 120, 300, 9900, 3400);

    caption(page, QStringLiteral("・削孔長による補正(上記値に加算)"), 120, 3780, 4500);
    SetUpLengthCorrGrid(procCorr_,
                        {QStringLiteral("10m 以下"), QStringLiteral("10m 超え\n20m 以内"), QStringLiteral("20m 超え")},
                        0.0, 10);
    place(*addGrid(page, QStringLiteral("sprProcCorr"), procCorr_), 240, 4040, 5000, 1000);
    addZappi(page, QStringLiteral("・組立・加工、挿入工の諸雑費率"), QStringLiteral("cboProcZ"), QStringLiteral("imtProcZ"),
             5160, [](typBUGA_A1& b) -> typBUGA_ZAPPI& { return b.usrProc.usrZappi; });
}

// 注入打設歩掛 (m³ per day) and the grout volume surcharge per soil.
TV_GRID_LIMITS(bugaA1Pour, "frmBugaA1", "sprPour", rates::RateGridColumns("frmBugaA1", "sprPour"))
TV_GRID_LIMITS(bugaA1PourExt, "frmBugaA1", "sprPourExt", rates::RateGridColumns("frmBugaA1", "sprPourExt"))

void frmBugaA1::buildPourPage(QWidget* page)
{
    caption(page, QStringLiteral("●注入打設歩掛"), 120, 120);
    caption(page, QStringLiteral("(m³/日)"), 4200, 120, 1200)->setAlignment(Qt::AlignRight);
    SetUpDailyOutputGrid(pour_, QStringLiteral("グラウト注入打設"), 20);
    place(*addGrid(page, QStringLiteral("sprPour"), pour_), 240, 390, 5160, 900);

    caption(page, QStringLiteral("・注入体積割増率"), 120, 1200);
    SetUpPourExtGrid(pourExt_, SoilNames(), 12, 10);
    place(*addGrid(page, QStringLiteral("sprPourExt"), pourExt_), 240, 1470, 3300, 3400);
    addZappi(page, QStringLiteral("・注入打設工の諸雑費率"), QStringLiteral("cboPourZ"), QStringLiteral("imtPourZ"), 4980,
             [](typBUGA_A1& b) -> typBUGA_ZAPPI& { return b.usrPour.usrZappi; });
}

// 緊張定着歩掛 per product and design load.
TV_GRID_LIMITS(bugaA1Fix, "frmBugaA1", "sprFix", rates::RateGridColumns("frmBugaA1", "sprFix"))

void frmBugaA1::buildFixPage(QWidget* page)
{
    caption(page, QStringLiteral("●緊張定着歩掛"), 120, 60);
    caption(page, QStringLiteral("(日/10本)"), 7800, 60, 1200)->setAlignment(Qt::AlignRight);
    fix_.setHeadingRowCount(2);
    fix_.setText(0, 0, QStringLiteral("工法名"));
    heading(fix_, 1, h1, 4, h1, QStringLiteral("設計荷重"));
    for (int k = 0; k < 4; ++k)
        fix_.setText(1 + k, h2, loadClass(k));
    fix_.setRowHeight(h2, 42);
    // Row r stands for A1ProductRows[r - 1], the same order as in sprProc, so the table needs at
    // least 27 entries and a change of its order moves rows in both grids. The names are row
    // headers here, which leaves columns 1 to 4 for the load classes.
    for (int r = 1; r <= 27; ++r)
        fix_.setText(0, r, QString::fromUtf8(rates::A1ProductRows[r - 1].fixName));
    // Hidden as soon as the grid is built; tabClicked hides the rows of FixHidden when the page is
    // opened, and no code here shows a row again.
    for (int r : rates::A1FixHiddenAtStart)
        fix_.setRowHidden(r, true);
    fix_.setColumnWidth(0, 30);
    fix_.setColumnWidth(SheetModel::All, 9);
    place(*addGrid(page, QStringLiteral("sprFix"), fix_), 120, 300, 7000, 4400);
    addZappi(page, QStringLiteral("・緊張・定着・頭部処理工の諸雑費率"), QStringLiteral("cboFixZ"),
             QStringLiteral("imtFixZ"), 4860, [](typBUGA_A1& b) -> typBUGA_ZAPPI& { return b.usrFix.usrZappi; });
}

// ボーリングマシン移設 (moves per day) and the scaffolding rates per 100 m³.
TV_GRID_LIMITS(bugaA1Move, "frmBugaA1", "sprMachineMove", rates::RateGridColumns("frmBugaA1", "sprMachineMove"))
TV_GRID_LIMITS(bugaA1Ashiba, "frmBugaA1", "sprAshiba", rates::RateGridColumns("frmBugaA1", "sprAshiba"))

void frmBugaA1::buildOtherPage(QWidget* page)
{
    caption(page, QStringLiteral("●ボーリングマシン移設 歩掛"), 120, 60, 4500);
    caption(page, QStringLiteral("(回/日)"), 4200, 60, 1200)->setAlignment(Qt::AlignRight);
    SetUpDailyOutputGrid(machineMove_, QStringLiteral("ボーリングマシン移設"), 22);
    place(*addGrid(page, QStringLiteral("sprMachineMove"), machineMove_), 240, 330, 5160, 900);
    addZappi(page, QStringLiteral("・ボーリングマシン移設工の諸雑費率"), QStringLiteral("CboMachineMoveZ"),
             QStringLiteral("imTMachineMoveZ"), 1260, [](typBUGA_A1& b) -> typBUGA_ZAPPI& { return b.usrMove.usrZappi; });

    caption(page, QStringLiteral("●足場工（設置・撤去） 歩掛"), 120, 1740, 4500);
    caption(page, QStringLiteral("(100空m³当り)"), 3900, 1740, 1500)->setAlignment(Qt::AlignRight);
    SetUpScaffoldGrid(ashiba_);
    place(*addGrid(page, QStringLiteral("sprAshiba"), ashiba_), 240, 2010, 5160, 1900);
    imTAshibaDay = addScaffoldDayBox(page, 2280, editorName());
    addZappi(page, QStringLiteral("・足場工（設置・撤去）の諸雑費率"), QStringLiteral("CboAshibaZ"),
             QStringLiteral("imTAshibaZ"), 4020, [](typBUGA_A1& b) -> typBUGA_ZAPPI& { return b.usrAshiba.usrZappi; });

    caption(page, QStringLiteral("●アンカー工の諸雑費率"), 120, 4560, 4500);
    caption(page, QStringLiteral("工費合計　の"), 4800, 4905, 1500);
    // The base of this rate is fixed, the total of the work costs, so it has no combo and no entry
    // in zappi_; showBoxes, readBoxes and clearBlock each name imtAncZ themselves. Its positions
    // repeat those of addZappi for a top of 4860.
    imtAncZ = addRateBox(page, QStringLiteral("imtAncZ"), nullptr);
    place(*imtAncZ, 7560, 4860, 600, 330);
    imtAncZ->bindRate([this]() -> float& { return usrBugaWork.usrZappiAnc.sglRitu; });
    caption(page, QStringLiteral("(%)"), 8220, 4905, 600);
}

// Fills the six combo and box pairs, then the two boxes that are outside zappi_.
void frmBugaA1::showBoxes()
{
    for (const Zappi& z : zappi_) {
        ShowBase(*z.base, z.member(usrBugaWork).bytBase);
        z.box->showRate(z.member(usrBugaWork).sglRitu);
    }
    imtAncZ->showRate(usrBugaWork.usrZappiAnc.sglRitu);
    ShowScaffoldDay(*imTAshibaDay, usrBugaWork.usrAshiba.sglVal2);
}

// Counterpart of showBoxes: a control added outside zappi_ has to go into both, and into
// clearBlock. Each readRate call is handed the rate now in the block, and its result replaces that
// rate.
void frmBugaA1::readBoxes()
{
    for (const Zappi& z : zappi_) {
        typBUGA_ZAPPI& m = z.member(usrBugaWork);
        m.bytBase = ReadBase(*z.base);
        m.sglRitu = z.box->readRate(m.sglRitu);
    }
    usrBugaWork.usrZappiAnc.sglRitu = imtAncZ->readRate(usrBugaWork.usrZappiAnc.sglRitu);
    usrBugaWork.usrAshiba.sglVal2 = ReadScaffoldDay(*imTAshibaDay);
}

void frmBugaA1::clearBlock()
{
    // The first number is the column where emptying starts: 2 where column 1 holds fixed text
    // (units or product names), 1 where the values begin at once.
    basF_BUGA::ClearSpreadCells(pipe_[0], 2, 1);
    basF_BUGA::ClearSpreadCells(pipe_[1], 2, 1);
    basF_BUGA::ClearSpreadCells(proc_, 2, 1);
    for (SheetModel* s : {&crew_, &dig_, &procCorr_, &pour_, &pourExt_, &fix_, &machineMove_, &ashiba_})
        basF_BUGA::ClearSpreadCells(*s, 1, 1);
    for (const Zappi& z : zappi_) {
        // Index -1 is no selection in a QComboBox, so an emptied form shows no base instead of the
        // first one.
        z.base->setCurrentIndex(-1);
        z.box->setText(QString());
    }
    imtAncZ->setText(QString());
    imTAshibaDay->clearValue();
}

void frmBugaA1::afterLoad()
{
    // The first page, without moving the focus.
    bytTabReady = 0;
    // tabClicked is also called directly, since page 0 may be current already and the index then
    // does not change. With the flag at 0 it does no more than commit an open edit of the crew
    // grid. The flag returns to 1 last, so that later clicks set the focus and hide rows.
    TabStrip1->setCurrentIndex(0);
    tabClicked();
    bytTabReady = 1;
}

// Leaves 15 of the 27 product rows in view. The hidden rows keep their numbers, so row r still
// belongs to product r - 1, and repeating the call at each opening of the page changes nothing.
void frmBugaA1::HideProcRows()
{
    for (int r : ProcHidden)
        proc_.setRowHidden(r, true);
}

void frmBugaA1::tabClicked()
{
    if (bytTabReady == 0) {
        if (auto* v = findChild<ui::SheetView*>(QStringLiteral("sprHenseiAnc")); v && v->isEditing())
            v->commitEdit();
        return;
    }
    // These must match the names given to addGrid, in page order; the third page has two grids and
    // takes the first. A name that is not found leaves the focus where it is.
    const char* focus[7] = {"sprHenseiAnc", "sprDig", "sprPipe_0", "sprProc", "sprPour", "sprFix", "sprMachineMove"};
    const int tab = TabStrip1->currentIndex();
    // The index is -1 when no page is current; the check keeps such a value out of the seven-entry
    // table.
    if (tab < 0 || tab > 6)
        return;
    if (auto* v = findChild<ui::SheetView*>(QString::fromUtf8(focus[tab])))
        v->setFocus();
    // FixHidden equals the first nine rows of ProcHidden; rows 12, 24 and 25 are in the list of
    // sprProc alone.
    if (tab == 3)
        HideProcRows();
    else if (tab == 5) {
        for (int r : FixHidden)
            fix_.setRowHidden(r, true);
    }
}

} // namespace qost
