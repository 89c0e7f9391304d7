/*
 * Builds the pages of the NM anchor rate editor and moves the values of their boxes to and from
 * the working block usrBugaWork. The constructor lays out the grids, combos and misc-expense
 * lines; showBoxes then fills the controls from the block, readBoxes writes them back and
 * clearBlock blanks them. Each tool-wear grid holds one drilling length at a time, so a change of
 * length stores the old table before the new one is shown, and shownLength_ remembers which table
 * is on screen. The other grids' cells are described by rates::BugaA3Cells, which goes to the base
 * class, so the methods here do not copy them.
 */
#include "cost/forms/frmbugaa3.h"

#include "cost/engine/coststate.h"
#include "cost/files/bugacopy.h"
#include "cost/forms/bugaentryboxes.h"
#include "cost/forms/costformshost.h"
#include "cost/forms/ratebox.h"
#include "cost/forms/rategrids.h"
#include "cost/rates/ratelimits.h"
#include "cost/rates/bugaa3cells.h"
#include "cost/rates/ratehelpers.h"

#include "platform/grid/gridlimits.h"
#include "ui/guard.h"
#include "ui/sheetview.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

namespace qost {

using namespace rategrids;
using grid::SheetModel;

namespace {

// Constructed during static initialization, which ties the editor key to the function that opens
// this form; nothing else here refers to the object.
const EditorRegistrar registrar(CostEditor::BugaA3, &ShowEditor<frmBugaA3>);

constexpr int H1 = SheetModel::HeadingRow;
// Row of the second heading line, used by the grids that set two heading rows: the spanning title
// stands in H1 and the column names in H2.
constexpr int H2 = SheetModel::HeadingRow + 1;

// The three design-load classes of the NM anchor.
const QStringList& loadClasses()
{
    // Built on the first call and then shared by reference. The order is the column order of the
    // grids proc_, ins_ and fix_, so an entry moved here would put a heading over another class's
    // rates.
    static const QStringList c = {
        LoadClassHeader(QStringLiteral("400kN"), QStringLiteral("(40tf)"), QStringLiteral("以下")),
        LoadClassHeader(QStringLiteral("700kN"), QStringLiteral("(70tf)"), QStringLiteral("以下")),
        LoadClassHeader(QStringLiteral("700kN"), QStringLiteral("(70tf)"), QStringLiteral("超え"))};
    return c;
}

} // namespace

// The pages are built once, before a block is shown. The tab strip name goes to the base class
// together with the frame setup and the cell list.
frmBugaA3::frmBugaA3(QWidget* owner)
    : BugaEditor(&typBUGA::BugaA3, &rates::BugaA3Cells,
                 FrameSetup{QStringLiteral("frmBugaA3"), QStringLiteral("歩掛設定―アンカー工(NMグラウンド アンカー)"),
                            QStringLiteral("NMｱﾝｶｰ工"), 10500, 7500},
                 owner, QStringLiteral("TabStrip1"))
{
    buildCrewPage();
    buildDigPage();
    buildWearPage();
    buildProcPage();
    buildInsPage();
    buildPourFixPage();
    // Must stay the last of the build calls: it binds the boxes of all eight misc-expense lines,
    // and seven of those lines have a box only after the earlier pages have made it.
    buildHeadPage();
}

// 編成人員: persons per day of each job.
TV_GRID_LIMITS(bugaA3Crew, "frmBugaA3", "sprHenseiAnc", rates::RateGridColumns("frmBugaA3", "sprHenseiAnc"))

void frmBugaA3::buildCrewPage()
{
    QWidget* page = addPage(QStringLiteral("picBugaA3_0"), QStringLiteral("編成人員"), {QStringLiteral("sprHenseiAnc")});
    caption(page, QStringLiteral("(人/日)"), 7800, 60, 1200)->setAlignment(Qt::AlignRight);
    crew_.setText(0, 0, QStringLiteral("工種"));
    const QStringList heads = {QStringLiteral("条件"), QStringLiteral("世話役"), QStringLiteral("特殊作業員"),
                               QStringLiteral("普通作業員")};
    for (int c = 1; c <= 4; ++c)
        crew_.setText(c, 0, heads[c - 1]);
    // Rows 1 to 6 are drilling and rows 7 to 12 moving, one row per diameter in the same order.
    // For d = 3 the drilling crew stands in row 3 and the moving crew in row 9.
    for (int d = 1; d <= 6; ++d) {
        crew_.setText(0, d, QStringLiteral("削孔工"));
        crew_.setText(0, d + 6, QStringLiteral("移設工"));
    }
    // Rows 13 to 17 are jobs that do not depend on a diameter; the five blank labels of column 1
    // match them, which makes 6 + 6 + 5 = 17 rows.
    crew_.setText(0, 13, QStringLiteral("テンドン現場組立加工工"));
    crew_.setText(0, 14, QStringLiteral("テンドン挿入工"));
    crew_.setText(0, 15, QStringLiteral("注入打設工"));
    crew_.setText(0, 16, QStringLiteral("緊張定着工"));
    crew_.setText(0, 17, QStringLiteral("頭部処理工"));
    // The label column runs down all rows; below the drilling rows it is blank.
    fixedTextColumn(crew_, 1, DiameterNames() + DiameterNames() + QStringList(5, QString()));
    crew_.setColumnWidth(0, 24);
    crew_.setColumnWidth(1, 8);
    for (int c = 2; c <= 4; ++c)
        crew_.setColumnWidth(c, 11);
    // Column 1 holds labels, so the first cell for input is column 2.
    crew_.setActiveCell(2, 1);
    addFittedGrid(page, QStringLiteral("sprHenseiAnc"), crew_, 600, 60, 7000, 5800);
}

// The drilling factors per soil and diameter, the tool-wear soil factors and
// the drilling correction factors.
TV_GRID_LIMITS(bugaA3Dig, "frmBugaA3", "sprDig", rates::RateGridColumns("frmBugaA3", "sprDig"))
TV_GRID_LIMITS(bugaA3TearGeo, "frmBugaA3", "sprTearGeo", rates::RateGridColumns("frmBugaA3", "sprTearGeo"))
TV_GRID_LIMITS(bugaA3DigCorr, "frmBugaA3", "sprDigCorr", rates::RateGridColumns("frmBugaA3", "sprDigCorr"))

void frmBugaA3::buildDigPage()
{
    QWidget* page = addPage(QStringLiteral("picBugaA3_1"), QStringLiteral("削孔工1"),
                            {QStringLiteral("sprTearGeo"), QStringLiteral("sprDigCorr"), QStringLiteral("sprDig")});
    caption(page, QStringLiteral("●削孔地質係数、削孔径係数、削孔損耗地質係数"), 120, 60, 6000);
    SetUpDigFactorGrid(dig_, QStringLiteral("削孔径係数（削孔径）"));
    addFittedGrid(page, QStringLiteral("sprDig"), dig_, 120, 330, 6300, 3600);

    // Two heading rows are needed because one title spans the two pipe columns, while the soil
    // heading runs down over both rows.
    tearGeo_.setHeadingRowCount(2);
    heading(tearGeo_, 0, H1, 0, H2, QStringLiteral("地質"));
    heading(tearGeo_, 1, H1, 2, H1, QStringLiteral("削孔損耗地質係数"));
    tearGeo_.setText(1, H2, QStringLiteral("単管"));
    tearGeo_.setText(2, H2, QStringLiteral("二重管"));
    SetRowHeaders(tearGeo_, SoilNames());
    // The single pipe is not used in these soils; the values pass through.
    for (int r = 6; r <= 9; ++r)
        tearGeo_.setBackColor(1, r, 0xC0C0C0);
    tearGeo_.setColumnWidth(0, 8);
    tearGeo_.setColumnWidth(SheetModel::All, 9);
    addFittedGrid(page, QStringLiteral("sprTearGeo"), tearGeo_, 6600, 330, 3300, 3600);

    caption(page, QStringLiteral("●削孔方式係数、削孔機械係数、作業条件による補正係数"), 120, 4020, 6000);
    SetUpDigCorrGrid(digCorr_);
    addFittedGrid(page, QStringLiteral("sprDigCorr"), digCorr_, 240, 4300, 4200, 1660);
}

// The tool-wear length factors and the wear per 10 m drilled (a fraction of
// one piece).
TV_GRID_LIMITS(bugaA3DigLength, "frmBugaA3", "sprDigLength", rates::RateGridColumns("frmBugaA3", "sprDigLength"))
TV_GRID_LIMITS(bugaA3Pipe0, "frmBugaA3", "sprPipe_0", rates::RateGridColumns("frmBugaA3", "sprPipe_0"))
TV_GRID_LIMITS(bugaA3Pipe1, "frmBugaA3", "sprPipe_1", rates::RateGridColumns("frmBugaA3", "sprPipe_1"))

void frmBugaA3::buildWearPage()
{
    QWidget* page = addPage(QStringLiteral("picBugaA3_2"), QStringLiteral("削孔工2"),
                            {QStringLiteral("sprPipe_0"), QStringLiteral("sprPipe_1"), QStringLiteral("sprDigLength")});
    caption(page, QStringLiteral("●削孔損耗長さ係数"), 6750, 30, 2400);
    digLength_.setText(0, 0, QStringLiteral("削孔長"));
    digLength_.setText(1, 0, QStringLiteral("長さ係数"));
    SetRowHeaders(digLength_, DigLengthNames());
    digLength_.setColumnWidth(0, 9);
    digLength_.setColumnWidth(1, 9);
    addFittedGrid(page, QStringLiteral("sprDigLength"), digLength_, 6870, 330, 2300, 1700);

    // The width is a member that is set just before the line is added, so that this one combo is
    // narrower beside the tool-wear grid.
    zappiComboWidth = 1900;
    lines_[0] = addZappiLine(page, QStringLiteral("●削孔工の諸雑費率"), QStringLiteral("cboDigZ"),
                             QStringLiteral("imtDigZ"), 6750, 2050);
    // Put back at once, or the misc-expense lines of the pages built later would get the narrow
    // combo as well.
    zappiComboWidth = 2400;

    caption(page, QStringLiteral("●削孔ツールス損耗率"), 120, 30, 3000);
    // Index 0 is the upper grid and 1 the lower. The upper one starts at 330 + 300 = 630 and is
    // 1980 high, so it ends at 2610, above the lower combo at 2700. A taller upper grid needs the
    // second top moved too.
    for (int p = 0; p <= 1; ++p) {
        const int top = p == 0 ? 330 : 2700;
        cboDigL[std::size_t(p)] = addDigLengthCombo(page, p, top);
        caption(page, QStringLiteral("(削孔10ｍ当り)"), 4300, top, 1500);
        SetUpToolWearGrid(pipe_[std::size_t(p)], ToolNames(p, true), ToolUnits(p));
        // Column 1 shows the units, so input begins in column 2.
        pipe_[std::size_t(p)].setActiveCell(2, 1);
        // The shank rod's label takes two lines.
        pipe_[std::size_t(p)].setRowHeight(1, 24);
        addFittedGrid(page, QStringLiteral("sprPipe_%1").arg(p), pipe_[std::size_t(p)], 240, top + 300,
                      p == 0 ? 6300 : 9900, p == 0 ? 1980 : 2940);
        // This signal also fires when code sets the index, not just on a choice by the user, which
        // is why onDigLength tests the form's state first. The lambda copies p, as the loop
        // variable is gone by the time the signal arrives.
        connect(cboDigL[std::size_t(p)], &QComboBox::currentIndexChanged, this,
                [this, p](int) { ui::guard(this, [this, p] { onDigLength(p); }); });
    }
}

// テンドン現場組立加工歩掛 in days per 10 m per design load.
TV_GRID_LIMITS(bugaA3Proc, "frmBugaA3", "sprProc", rates::RateGridColumns("frmBugaA3", "sprProc"))

void frmBugaA3::buildProcPage()
{
    QWidget* page = addPage(QStringLiteral("picBugaA3_3"), QStringLiteral("移設工 組立・加工工"),
                            {QStringLiteral("sprProc")});
    caption(page, QStringLiteral("●移設歩掛"), 120, 60, 3000);
    // The lambda looks up the field in usrBugaWork each time it is called and returns a reference,
    // so a write through it lands in the working block.
    imtMove = addOutputLine(page, QStringLiteral("移設能率"), 360, 1000, 1400, 360, QStringLiteral("imtMove"),
                            DeclaredOutput(editorName(), QStringLiteral("imtMove")),
                            QStringLiteral("(日/回)"), [this]() -> float& { return usrBugaWork.usrMove.sglVal; });
    lines_[1] = addZappiLine(page, QStringLiteral("・ 移設工の諸雑費率"), QStringLiteral("cboMoveZ"),
                             QStringLiteral("imtMoveZ"), 120, 900);

    caption(page, QStringLiteral("●テンドン現場組立加工歩掛"), 120, 1800, 4000);
    caption(page, QStringLiteral("(日/10m)"), 4400, 1800, 1200);
    SetUpLoadClassGrid(proc_, QStringLiteral("施行能率"), loadClasses(), 3, 0.0, 1.0, 9);
    addFittedGrid(page, QStringLiteral("sprProc"), proc_, 240, 2100, 4200, 1250);
    lines_[2] = addZappiLine(page, QStringLiteral("・ テンドン現場組立加工工の諸雑費率"),
                             QStringLiteral("cboProcZ"), QStringLiteral("imtProcZ"), 120, 3500);
}

// テンドン挿入能率 per tendon length and design load.
TV_GRID_LIMITS(bugaA3Ins, "frmBugaA3", "sprIns", rates::RateGridColumns("frmBugaA3", "sprIns"))

void frmBugaA3::buildInsPage()
{
    QWidget* page = addPage(QStringLiteral("picBugaA3_4"), QStringLiteral("挿入工"), {QStringLiteral("sprIns")});
    caption(page, QStringLiteral("●テンドン挿入能率"), 120, 60, 3000);
    caption(page, QStringLiteral("(日/10m)"), 4700, 60, 1200);
    // The load classes need a heading row of their own below the spanning title; the rows 1 and 2
    // that follow are the two tendon length ranges.
    ins_.setHeadingRowCount(2);
    ins_.setText(0, H1, QString());
    heading(ins_, 1, H1, 3, H1, QStringLiteral("設計荷重"));
    for (int j = 1; j <= 3; ++j)
        ins_.setText(j, H2, loadClasses()[j - 1]);
    ins_.setRowHeight(H2, 42);
    ins_.setText(0, 1, QStringLiteral("テンドン長 30m未満"));
    ins_.setText(0, 2, QStringLiteral("           30m以上"));
    ins_.setColumnWidth(0, 20);
    ins_.setColumnWidth(SheetModel::All, 9);
    addFittedGrid(page, QStringLiteral("sprIns"), ins_, 240, 330, 5400, 1500);
    lines_[3] = addZappiLine(page, QStringLiteral("・ 挿入工の諸雑費率"), QStringLiteral("cboInsZ"),
                             QStringLiteral("imtInsZ"), 120, 2000);
}

// 注入材割増率 per soil and 緊張定着工 standard output per design load.
TV_GRID_LIMITS(bugaA3PourExt, "frmBugaA3", "sprPourExt", rates::RateGridColumns("frmBugaA3", "sprPourExt"))
TV_GRID_LIMITS(bugaA3Fix, "frmBugaA3", "sprFix", rates::RateGridColumns("frmBugaA3", "sprFix"))

void frmBugaA3::buildPourFixPage()
{
    QWidget* page = addPage(QStringLiteral("picBugaA3_5"), QStringLiteral("注入打設工 緊張定着工"),
                            {QStringLiteral("sprFix"), QStringLiteral("sprPourExt"), QStringLiteral("imtPour")});
    caption(page, QStringLiteral("●注入打設歩掛"), 120, 60, 3000);
    imtPour = addOutputLine(page, QStringLiteral("・ 注入打設能率"), 240, 1600, 1900, 360, QStringLiteral("imtPour"),
                            DeclaredOutput(editorName(), QStringLiteral("imtPour")),
                            QStringLiteral("(日/m³)"), [this]() -> float& { return usrBugaWork.usrPour.sglVal; });
    caption(page, QStringLiteral("・ 注入材割増率"), 240, 800, 2000);
    // A local copy, because the third soil has a different name in this grid only; the list the
    // other grids use is unchanged.
    QStringList soils = SoilNames();
    soils[2] = QStringLiteral("崩質土");
    SetUpPourExtGrid(pourExt_, soils, 8, 8);
    addFittedGrid(page, QStringLiteral("sprPourExt"), pourExt_, 360, 1080, 2000, 3250);
    lines_[4] = addZappiLine(page, QStringLiteral("・ 注入打設工の諸雑費率"), QStringLiteral("cboPourZ"),
                             QStringLiteral("imtPourZ"), 120, 4500);

    caption(page, QStringLiteral("●緊張定着工歩掛"), 4800, 60, 3000);
    caption(page, QStringLiteral("(日/本)"), 8200, 60, 900);
    SetUpLoadClassGrid(fix_, QStringLiteral("標準能率"), loadClasses(), 2, 0.01, 9.99, 8);
    addFittedGrid(page, QStringLiteral("sprFix"), fix_, 4920, 360, 4000, 1250);
    lines_[5] = addZappiLine(page, QStringLiteral("・ 緊張定着工の諸雑費率"), QStringLiteral("cboFixZ"),
                             QStringLiteral("imtFixZ"), 4800, 1800);
}

// 頭部処理工 output per load class.
TV_GRID_LIMITS(bugaA3Head, "frmBugaA3", "sprHead", rates::RateGridColumns("frmBugaA3", "sprHead"))

void frmBugaA3::buildHeadPage()
{
    QWidget* page = addPage(QStringLiteral("picBugaA3_6"), QStringLiteral("頭部処理工 その他"),
                            {QStringLiteral("sprHead")});
    caption(page, QStringLiteral("●頭部処理工"), 120, 60, 3000);
    caption(page, QStringLiteral("(日/箇所)"), 3700, 60, 1200);
    // mid(1) drops the first load class, so the two columns of head_ are 700kN or less and over
    // 700kN. Column 1 here therefore means what column 2 means in fix_.
    SetUpLoadClassGrid(head_, QStringLiteral("施行能率"), loadClasses().mid(1), 1, 0.1, 9.9, 9);
    addFittedGrid(page, QStringLiteral("sprHead"), head_, 240, 330, 3400, 1250);
    lines_[6] = addZappiLine(page, QStringLiteral("・ 頭部処理工諸雑費率"), QStringLiteral("cboHeadZ"),
                             QStringLiteral("imtHeadZ"), 120, 1750);
    // The combo name is empty because this line has no base to choose. Its combo pointer stays
    // null, so code that walks over all the lines must test it.
    lines_[7] = addZappiLine(page, QStringLiteral("●諸雑費率"), QString(), QStringLiteral("imtAncZ"), 120,
                             2650, QStringLiteral("アンカー工費合計　の"), false, QStringLiteral("工費合計"));

    // Maps a line index to its record in the block. The numbering must agree with lines_ and with
    // the zappis arrays in showBoxes and readBoxes, or a rate would be shown from one job and
    // stored in another. The default branch serves index 7, the whole anchor work.
    auto zappiOf = [this](int i) -> typBUGA_ZAPPI& {
        typBUGA_A3& b = usrBugaWork;
        switch (i) {
        case 0: return b.usrDig.usrZappi;
        case 1: return b.usrMove.usrZappi;
        case 2: return b.usrProc.usrZappi;
        case 3: return b.usrIns.usrZappi;
        case 4: return b.usrPour.usrZappi;
        case 5: return b.usrFix.usrZappi;
        case 6: return b.usrHead.usrZappi;
        default: return b.usrZappiAnc;
        }
    };
    // zappiOf is captured by value since it is a local of this method and the bound function
    // outlives it; a reference would dangle. The record is looked up again on each call, through
    // the this pointer that zappiOf holds.
    for (int i = 0; i < 8; ++i)
        lines_[std::size_t(i)].box->bindRate([zappiOf, i]() -> float& { return zappiOf(i).sglRitu; });
}

// Puts both length combos back to their first entry without storing or showing a table.
// shownLength_ is not changed here; ShowToolWear sets it when the grids are next filled.
void frmBugaA3::resetAfterLoad()
{
    // With the flag down onDigLength returns at once. Otherwise the index change would store the
    // grid's old contents over the tool-wear table of the block in usrBugaWork.
    digLReady_ = false;
    for (QComboBox* c : cboDigL)
        c->setCurrentIndex(0);
    // Raised only after both combos are set; from here on a change of length swaps the tables. The
    // flag starts as false, so changes before the first reset are ignored too.
    digLReady_ = true;
}

// Fills one tool-wear grid from the block with the table of the length chosen above it, and
// records that length for the next StoreToolWear. With no length chosen it records -1 and leaves
// the grid as it is.
void frmBugaA3::ShowToolWear(int pipe)
{
    const std::size_t p = std::size_t(pipe);
    shownLength_[p] = cboDigL[p]->currentIndex();
    if (shownLength_[p] < 0)
        return;
    // The combo counts from 0 and the tables from 1, so the first entry, index 0, asks for table
    // 1.
    rates::ShowCells(rates::BugaA3ToolWearCells(pipe, shownLength_[p] + 1), usrBugaWork, sheetLookup());
}

// Writes one tool-wear grid back to the table it was filled from. It goes by shownLength_ and not
// by the combo, whose index has already moved on when a change is reported. Nothing is stored
// while the grid shows no table.
void frmBugaA3::StoreToolWear(int pipe)
{
    const std::size_t p = std::size_t(pipe);
    if (shownLength_[p] < 0)
        return;
    rates::ReadCells(rates::BugaA3ToolWearCells(pipe, shownLength_[p] + 1), usrBugaWork, sheetLookup());
}

// Swaps the table in one grid after its length combo has changed. The change is ignored during a
// reset, while intFileState is -1 and when no block is loaded, as the grid then holds nothing that
// belongs in the block.
void frmBugaA3::onDigLength(int pipe)
{
    if (!digLReady_ || intFileState == -1 || !blockLoaded())
        return;
    // Storing must come before showing, since ShowToolWear overwrites both the grid and
    // shownLength_. Going from index 0 to index 2, the edits are saved to table 1 and then table 3
    // is shown; in the reverse order they would be lost.
    StoreToolWear(pipe);
    ShowToolWear(pipe);
}

// Fills the controls that the cell list does not cover: the two tool-wear grids, the misc-expense
// lines and the two outputs.
void frmBugaA3::showBoxes()
{
    typBUGA_A3& b = usrBugaWork;
    ShowToolWear(0);
    ShowToolWear(1);
    // Same order as lines_ 0 to 6, the lines that have a base combo; the pointers avoid copying
    // the records.
    const typBUGA_ZAPPI* zappis[7] = {&b.usrDig.usrZappi, &b.usrMove.usrZappi, &b.usrProc.usrZappi,
                                      &b.usrIns.usrZappi, &b.usrPour.usrZappi, &b.usrFix.usrZappi,
                                      &b.usrHead.usrZappi};
    for (int i = 0; i < 7; ++i) {
        ShowBase(*lines_[std::size_t(i)].combo, zappis[i]->bytBase);
        lines_[std::size_t(i)].box->showRate(zappis[i]->sglRitu);
    }
    lines_[7].box->showRate(b.usrZappiAnc.sglRitu);
    imtMove->showValue(b.usrMove.sglVal);
    // The grouting output shows its aligned text itself ("0.020").
    const QString pour = basF_BUGA::FormatAlign(b.usrPour.sglVal, QStringLiteral("0.000"), 1, 3);
    // The value goes in first and the text after it, so that the aligned text is the one left on
    // display.
    imtPour->showValue(b.usrPour.sglVal);
    imtPour->setText(pour);
}

// The counterpart of showBoxes: a control added to one must be added to the other, or its value
// would be shown and not kept. Both tool-wear grids are stored for the lengths they show; tables
// of other lengths were already stored when the choice changed.
void frmBugaA3::readBoxes()
{
    typBUGA_A3& b = usrBugaWork;
    StoreToolWear(0);
    StoreToolWear(1);
    typBUGA_ZAPPI* zappis[7] = {&b.usrDig.usrZappi, &b.usrMove.usrZappi, &b.usrProc.usrZappi, &b.usrIns.usrZappi,
                                &b.usrPour.usrZappi, &b.usrFix.usrZappi, &b.usrHead.usrZappi};
    for (int i = 0; i < 7; ++i) {
        zappis[i]->bytBase = ReadBase(*lines_[std::size_t(i)].combo);
        zappis[i]->sglRitu = lines_[std::size_t(i)].box->readRate(zappis[i]->sglRitu);
    }
    b.usrZappiAnc.sglRitu = lines_[7].box->readRate(b.usrZappiAnc.sglRitu);
    b.usrMove.sglVal = imtMove->readValue(b.usrMove.sglVal);
    b.usrPour.sglVal = imtPour->readValue(b.usrPour.sglVal);
}

// Blanks the controls and leaves usrBugaWork alone. The arguments of ClearSpreadCells are the
// first column and row to clear, which is how label columns are spared.
void frmBugaA3::clearBlock()
{
    // The "条件" column and the "単位" columns keep their labels.
    basF_BUGA::ClearSpreadCells(crew_, 2, 1);
    for (SheetModel& s : pipe_)
        basF_BUGA::ClearSpreadCells(s, 2, 1);
    // In these grids the rates begin in column 1, next to the row headings, so they are cleared
    // from there.
    for (SheetModel* s : {&dig_, &tearGeo_, &digCorr_, &digLength_, &proc_, &ins_, &pourExt_, &fix_, &head_})
        basF_BUGA::ClearSpreadCells(*s, 1, 1);
    // The whole anchor work's line has no combo.
    for (const ZappiLine& l : lines_) {
        if (l.combo)
            l.combo->setCurrentIndex(-1);
    }
    // intFileState is -1: deselecting the length combos stores nothing.
    for (QComboBox* c : cboDigL)
        c->setCurrentIndex(-1);
    // All eight lines have a box, so no test is needed here, unlike for the combos.
    for (const ZappiLine& l : lines_)
        l.box->setText(QString());
    imtMove->setText(QString());
    imtPour->setText(QString());
}

} // namespace qost
