#include "cost/forms/frmbugaa5.h"

#include "cost/engine/coststate.h"
#include "cost/files/bugacopy.h"
#include "cost/forms/costformshost.h"
#include "cost/forms/ratebox.h"
#include "cost/forms/rategrids.h"
#include "cost/rates/ratelimits.h"
#include "cost/rates/bugaa5cells.h"
#include "cost/rates/ratehelpers.h"
#include "cost/records/costmarkers.h"

#include "platform/grid/gridlimits.h"
#include "ui/numberbox.h"
#include "ui/sheetview.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>

namespace qost {

using namespace rategrids;
using grid::SheetModel;

namespace {

const EditorRegistrar registrar(CostEditor::BugaA5, &ShowEditor<frmBugaA5>);

constexpr int H1 = SheetModel::HeadingRow;
constexpr int H2 = SheetModel::HeadingRow + 1;

// A base the user does not see or cannot read back (no entry chosen, or a
// stored base without an entry) stays as it was stored.
uint8_t baseOf(const QComboBox& combo, uint8_t stored)
{
    return combo.currentIndex() < 0 ? stored : uint8_t(combo.currentIndex() + 1);
}

void greyLocked(SheetModel& sheet, int col, int row)
{
    sheet.setLocked(col, row, true);
    sheet.setBackColor(col, row, GreyCellColor);
}

} // namespace

frmBugaA5::frmBugaA5(QWidget* owner)
    : BugaEditor(&typBUGA::BugaA5, &rates::BugaA5Cells,
                 FrameSetup{QStringLiteral("frmBugaA5"), QStringLiteral("歩掛設定―アンカー工(SSL,QSAアンカー)"),
                            QStringLiteral("ｱﾝｶｰ工(SSLアンカー協会)"), 10380, 7500},
                 owner, QStringLiteral("TabStrip1"))
{
    buildCrewPages();
    buildDigPages();
    buildEnlargePage();
    buildPourFixPage();
    buildMovePage();
}

// 編成人員: persons per day of each job; the single-pipe drilling crews, the
// last double-pipe row and the enlarging crews take at least 0.1.
TV_GRID_LIMITS(bugaA5Crew, "frmBugaA5", "sprHenseiAnc", rates::RateGridColumns("frmBugaA5", "sprHenseiAnc"))
TV_GRID_LIMITS(bugaA5Crew2, "frmBugaA5", "sprHenseiAncKakukou", rates::RateGridColumns("frmBugaA5", "sprHenseiAncKakukou"))

void frmBugaA5::buildCrewPages()
{
    const QStringList heads = {QStringLiteral("世話役"), QStringLiteral("特殊作業員"), QStringLiteral("普通作業員")};
    QWidget* page = addPage(QStringLiteral("PicBugaA1_0"), QStringLiteral("編成人員1"), {QStringLiteral("sprHenseiAnc")});
    caption(page, QStringLiteral("●編成人員"), 120, 60, 3000);
    caption(page, QStringLiteral("(人/日)"), 7800, 60, 1200)->setAlignment(Qt::AlignRight);
    crew_.setText(0, 0, QStringLiteral("条件"));
    for (int c = 1; c <= 3; ++c) {
        crew_.setText(c, 0, heads[c - 1]);
        crew2_.setText(c, 0, heads[c - 1]);
    }
    QStringList rows;
    for (const QString& d : DiameterNames())
        rows << QStringLiteral("削孔工 単管 ") + d;
    for (const QString& d : DiameterNames())
        rows << QStringLiteral("削孔工 二重管 ") + d;
    rows << QStringLiteral("挿入工") << QStringLiteral("注入打設工") << QStringLiteral("緊張・定着・頭部処理工")
         << QStringLiteral("ボーリングマシン移設");
    SetRowHeaders(crew_, rows);
    crew_.setColumnWidth(0, 26);
    crew_.setColumnWidth(SheetModel::All, 11);
    addFittedGrid(page, QStringLiteral("sprHenseiAnc"), crew_, 600, 300, 7200, 5480);

    page = addPage(QStringLiteral("PicBugaA1_1"), QStringLiteral("編成人員2"), {QStringLiteral("sprHenseiAncKakukou")});
    caption(page, QStringLiteral("●編成人員"), 120, 60, 3000);
    crew2_.setText(0, 0, QStringLiteral("条件"));
    SetRowHeaders(crew2_, {QStringLiteral("拡孔工 M型 35M"), QStringLiteral("拡孔工 M型 70M"),
                           QStringLiteral("拡孔工 P型 P300"), QStringLiteral("拡孔工 P型 P400"),
                           QStringLiteral("拡径工 M型 35M"), QStringLiteral("拡径工 M型 70M")});
    crew2_.setColumnWidth(0, 22);
    crew2_.setColumnWidth(SheetModel::All, 11);
    addFittedGrid(page, QStringLiteral("sprHenseiAncKakukou"), crew2_, 600, 330, 7400, 2300);
}

// 削孔歩掛 in days per 10 m (the single pipe does not drill the three rocks)
// and the tool wear per 10 m drilled (the grids of the shared tool-wear page).
TV_GRID_LIMITS(bugaA5Dig, "frmBugaA5", "sprDig", rates::RateGridColumns("frmBugaA5", "sprDig"))
TV_GRID_LIMITS(bugaA5Pipe0, "frmBugaA5", "sprPipe_0", rates::RateGridColumns("frmBugaA5", "sprPipe_0"))
TV_GRID_LIMITS(bugaA5Pipe1, "frmBugaA5", "sprPipe_1", rates::RateGridColumns("frmBugaA5", "sprPipe_1"))

void frmBugaA5::buildDigPages()
{
    QWidget* page = addPage(QStringLiteral("PicBugaA1_2"), QStringLiteral("削孔工1"), {QStringLiteral("sprDig")});
    caption(page, QStringLiteral("●削孔歩掛"), 120, 60, 3000);
    caption(page, QStringLiteral("(日/10m)"), 8400, 60, 1000)->setAlignment(Qt::AlignRight);
    dig_.setText(0, 0, QStringLiteral("削孔径"));
    for (int c = 1; c <= 9; ++c)
        dig_.setText(c, 0, SoilNames()[c - 1]);
    QStringList rows;
    for (const QString& d : DiameterNames())
        rows << QStringLiteral("単管 ") + d;
    for (const QString& d : DiameterNames())
        rows << QStringLiteral("二重管 ") + d;
    SetRowHeaders(dig_, rows);
    // The whole grid has the number format, also the single pipe's locked
    // rock cells, which pass their value through; the rate declaration holds
    // only the cells open to input.
    numberCells(dig_, 1, 1, 9, 12, 2, 0.01, 9.99);
    // The single pipe does not drill rock: neither filled nor read.
    for (int r = 1; r <= 6; ++r) {
        for (int c = 7; c <= 9; ++c)
            greyLocked(dig_, c, r);
    }
    dig_.setRowHidden(6, true);
    dig_.setRowHidden(12, true);
    dig_.setColumnWidth(0, 13);
    dig_.setColumnWidth(SheetModel::All, 7);
    addFittedGrid(page, QStringLiteral("sprDig"), dig_, 120, 330, 9400, 3560);
    lines_[0] = addZappiLine(page, QStringLiteral("●削孔工の諸雑費率"), QStringLiteral("cboDigZ"),
                             QStringLiteral("imtDigZ"), 120, 4000, QStringLiteral("労務費＋機械運転費 の"),
                             true);

    page = addPage(QStringLiteral("PicBugaA1_3"), QStringLiteral("削孔工2"),
                   {QStringLiteral("sprPipe_1"), QStringLiteral("sprPipe_0")});
    addToolWearGrids(page, pipe_);
}

// 拡孔歩掛 and 拡孔材料 per soil, 拡径歩掛 and the 二重防食 insertion output.
// The soils a type does not enlarge in are locked: 粘性土 and 砂質土 of 35M
// and 70M, 砂質土 and 軟岩 of P400, and the M type's materials in those soils.
// Only the soils 粘性土, 砂質土 and 軟岩 are shown (columns 3, 4 and 9 of the
// rates, 4, 5 and 10 of the materials); the other soils' columns stay hidden
// in every state and keep what the file holds, so they take no input.
TV_GRID_LIMITS(bugaA5WDig, "frmBugaA5", "sprWDig2", rates::RateGridColumns("frmBugaA5", "sprWDig2"))
TV_GRID_LIMITS(bugaA5WDigPipe, "frmBugaA5", "sprWDigPipe", rates::RateGridColumns("frmBugaA5", "sprWDigPipe"))
TV_GRID_LIMITS(bugaA5WKei, "frmBugaA5", "sprWKei", rates::RateGridColumns("frmBugaA5", "sprWKei"))
TV_GRID_LIMITS(bugaA5Proc, "frmBugaA5", "sprProc", rates::RateGridColumns("frmBugaA5", "sprProc"))

void frmBugaA5::buildEnlargePage()
{
    QWidget* page = addPage(QStringLiteral("PicBugaA1_4"), QStringLiteral("拡孔、拡径、挿入工"),
                            {QStringLiteral("sprProc"), QStringLiteral("sprWDigPipe"), QStringLiteral("sprWKei"),
                             QStringLiteral("sprWDig2")});
    caption(page, QStringLiteral("拡孔工"), 120, 30, 1200);
    caption(page, QStringLiteral("●拡孔歩掛　・拡孔歩掛"), 240, 270, 3000);
    caption(page, QStringLiteral("(日/10m)"), 4000, 270, 1000);
    wdig_.setText(1, 0, QStringLiteral("形式"));
    wdig_.setText(2, 0, QStringLiteral("種別"));
    for (int c = 3; c <= 11; ++c)
        wdig_.setText(c, 0, SoilNames()[c - 3]);
    for (int r = 1; r <= 12; ++r) {
        wdig_.setText(1, r, r <= 6 ? QStringLiteral("M型") : QStringLiteral("P型"));
        wdig_.setCellType(1, r, grid::CellType::Static);
        wdig_.setLocked(1, r, true);
        wdig_.setText(0, r, QString());
    }
    // Only 35M, 70M (type M) and P300, P400 (type P) are offered.
    wdig_.setText(2, 2, QStringLiteral("35M"));
    wdig_.setText(2, 3, QStringLiteral("70M"));
    wdig_.setText(2, 10, QStringLiteral("P300"));
    wdig_.setText(2, 11, QStringLiteral("P400"));
    for (int r = 1; r <= 12; ++r) {
        wdig_.setCellType(2, r, grid::CellType::Static);
        wdig_.setLocked(2, r, true);
        wdig_.setBackColor(2, r, FixedTextColor);
        wdig_.setRowHidden(r, !(r == 2 || r == 3 || r == 10 || r == 11));
    }
    // Every soil column has the number format, also the hidden ones and the
    // locked grey cells, which pass their value through; the rate
    // declaration holds only the cells open to input.
    numberCells(wdig_, 3, 1, 11, 12, 2, 0.01, 99.99);
    for (int c : {3, 4})
        for (int r : {2, 3})
            greyLocked(wdig_, c, r);
    greyLocked(wdig_, 4, 11);
    greyLocked(wdig_, 9, 11);
    for (int c : {1, 5, 6, 7, 8, 10, 11})
        wdig_.setColumnHidden(c, true);
    wdig_.setColumnHidden(0, true);
    wdig_.setColumnWidth(SheetModel::All, 8);
    wdig_.setActiveCell(9, 2);
    addFittedGrid(page, QStringLiteral("sprWDig2"), wdig_, 240, 540, 4100, 1700);

    caption(page, QStringLiteral("●拡孔材料損耗量"), 240, 2330, 3000);
    caption(page, QStringLiteral("(拡孔10m当り)"), 3800, 2330, 1500);
    const QStringList wpHeads = {QStringLiteral("種別"), QStringLiteral("拡孔材料"), QStringLiteral("単位")};
    for (int c = 1; c <= 3; ++c)
        wdigPipe_.setText(c, 0, wpHeads[c - 1]);
    for (int c = 4; c <= 12; ++c)
        wdigPipe_.setText(c, 0, SoilNames()[c - 4]);
    heading(wdigPipe_, 1, 1, 1, 3, QStringLiteral("M型"));
    heading(wdigPipe_, 1, 4, 1, 6, QStringLiteral("P型"));
    const QStringList materials = {QStringLiteral("拡孔ビット"), QStringLiteral("カッターセット"),
                                   QStringLiteral("コアチューブ")};
    const QStringList units = {QStringLiteral("体"), QStringLiteral("組"), QStringLiteral("本")};
    for (int r = 1; r <= 6; ++r) {
        for (int c = 1; c <= 3; ++c) {
            wdigPipe_.setCellType(c, r, grid::CellType::Static);
            wdigPipe_.setLocked(c, r, true);
        }
        wdigPipe_.setText(2, r, materials[(r - 1) % 3]);
        wdigPipe_.setText(3, r, units[(r - 1) % 3]);
    }
    // As the enlarging grid: hidden and locked cells keep the format.
    numberCells(wdigPipe_, 4, 1, 12, 6, 2, 0.01, 99.99);
    for (int r = 1; r <= 3; ++r) {
        greyLocked(wdigPipe_, 4, r);
        greyLocked(wdigPipe_, 5, r);
    }
    for (int c : {6, 7, 8, 9, 11, 12})
        wdigPipe_.setColumnHidden(c, true);
    wdigPipe_.setColumnHidden(0, true);
    wdigPipe_.setColumnWidth(SheetModel::All, 7);
    wdigPipe_.setColumnWidth(2, 15);
    wdigPipe_.setColumnWidth(3, 4);
    wdigPipe_.setActiveCell(10, 1);
    addFittedGrid(page, QStringLiteral("sprWDigPipe"), wdigPipe_, 240, 2600, 5300, 2300);
    lines_[1] = addZappiLine(page, QStringLiteral("●拡孔工の諸雑費率"), QString(), QStringLiteral("imtWDigZ"),
                             120, 5000, QStringLiteral("労務費＋機械運転費 の"), false,
                             QStringLiteral("労務費＋機械運転費"));

    caption(page, QStringLiteral("拡径工"), 5700, 30, 1200);
    caption(page, QStringLiteral("●拡径歩掛"), 5820, 270, 2000);
    caption(page, QStringLiteral("(日/10本)"), 8200, 270, 1200);
    wkei_.setText(0, 0, QStringLiteral("種別"));
    wkei_.setText(1, 0, QStringLiteral("拡径歩掛"));
    SetRowHeaders(wkei_, {QStringLiteral("35M"), QStringLiteral("70M"), QStringLiteral("130M"),
                          QStringLiteral("P300"), QStringLiteral("P400")});
    for (int r = 3; r <= 5; ++r)
        wkei_.setRowHidden(r, true);
    wkei_.setColumnWidth(0, 8);
    wkei_.setColumnWidth(1, 10);
    addFittedGrid(page, QStringLiteral("sprWKei"), wkei_, 5940, 540, 2400, 1060);

    caption(page, QStringLiteral("挿入工"), 5700, 1950, 1200);
    caption(page, QStringLiteral("●挿入歩掛"), 5820, 2190, 2000);
    caption(page, QStringLiteral("(日/10本)"), 8200, 2190, 1200);
    proc_.setText(1, 0, QStringLiteral("歩掛"));
    proc_.setText(0, 1, QStringLiteral("二重防食"));
    proc_.setColumnWidth(0, 10);
    proc_.setColumnWidth(1, 8);
    addFittedGrid(page, QStringLiteral("sprProc"), proc_, 5940, 2460, 2400, 720);
}

// 注入打設歩掛 (m³ per day), its surcharge and the 緊張定着 days per load:
// the two load classes below 1300 kN; those of 2000 kN (columns 3 and 4)
// stay hidden in every state and keep what the file holds.
TV_GRID_LIMITS(bugaA5Pour, "frmBugaA5", "sprPour", rates::RateGridColumns("frmBugaA5", "sprPour"))
TV_GRID_LIMITS(bugaA5PourExt, "frmBugaA5", "sprPourExt", rates::RateGridColumns("frmBugaA5", "sprPourExt"))
TV_GRID_LIMITS(bugaA5Fix, "frmBugaA5", "sprFix", rates::RateGridColumns("frmBugaA5", "sprFix"))

void frmBugaA5::buildPourFixPage()
{
    QWidget* page = addPage(QStringLiteral("PicBugaA1_5"), QStringLiteral("注入、緊張定着"),
                            {QStringLiteral("sprPourExt"), QStringLiteral("sprPour")});
    caption(page, QStringLiteral("注入打設工"), 120, 30, 2000);
    caption(page, QStringLiteral("●注入打設歩掛"), 240, 300, 3000);
    caption(page, QStringLiteral("(m³/日)"), 3400, 300, 1000);
    SetUpDailyOutputGrid(pour_, QStringLiteral("グラウト注入打設"), 18);
    addFittedGrid(page, QStringLiteral("sprPour"), pour_, 360, 570, 4200, 720);
    caption(page, QStringLiteral("●注入体積割増率"), 240, 1400, 3000);
    pourExt_.setText(1, 0, QStringLiteral("割増率"));
    SetRowHeaders(pourExt_, {QStringLiteral("定着部・自由長部"), QStringLiteral("パッカー部")});
    pourExt_.setColumnWidth(0, 18);
    pourExt_.setColumnWidth(1, 8);
    addFittedGrid(page, QStringLiteral("sprPourExt"), pourExt_, 360, 1670, 3000, 1060);
    lines_[2] = addZappiLine(page, QStringLiteral("●注入打設工の諸雑費率"), QStringLiteral("cboPourZ"),
                             QStringLiteral("imtPourZ"), 240, 2800, QStringLiteral("労務費 の"), true);

    caption(page, QStringLiteral("緊張・定着・頭部処理工"), 4900, 30, 3000);
    caption(page, QStringLiteral("●緊張定着歩掛"), 5020, 300, 2400);
    caption(page, QStringLiteral("(日/10本)"), 8200, 300, 1200);
    fix_.setText(0, 0, QStringLiteral("設計荷重"));
    fix_.setText(0, 1, QStringLiteral("施工日数"));
    fix_.setText(1, 0, QStringLiteral("400kN\n未満"));
    fix_.setText(2, 0, QStringLiteral("1300kN\n未満"));
    fix_.setText(3, 0, QStringLiteral("2000kN  未満"));
    fix_.setText(4, 0, QStringLiteral("2000kN   以上"));
    fix_.setRowHeight(0, 30);
    // The hidden 2000 kN columns keep the format too.
    numberCells(fix_, 1, 1, 4, 1, 1, 0.1, 9.9);
    fix_.setColumnHidden(3, true);
    fix_.setColumnHidden(4, true);
    fix_.setColumnWidth(0, 10);
    fix_.setColumnWidth(SheetModel::All, 9);
    addFittedGrid(page, QStringLiteral("sprFix"), fix_, 5140, 570, 3400, 1100);
    lines_[3] = addZappiLine(page, QStringLiteral("●緊張・定着・頭部処理工の諸雑費率"),
                             QStringLiteral("cboFixZ"), QStringLiteral("imtFixZ"), 5020, 1750,
                             QStringLiteral("労務費 の"), true);
}

// ボーリングマシン移設 (moves per day) and the scaffolding rates per 100 m³,
// on the shared page.
TV_GRID_LIMITS(bugaA5Move, "frmBugaA5", "sprMachineMove", rates::RateGridColumns("frmBugaA5", "sprMachineMove"))
TV_GRID_LIMITS(bugaA5Ashiba, "frmBugaA5", "sprAshiba", rates::RateGridColumns("frmBugaA5", "sprAshiba"))

void frmBugaA5::buildMovePage()
{
    QWidget* page = addPage(QStringLiteral("PicBugaA1_6"), QStringLiteral("移設・足場 その他"),
                            {QStringLiteral("imtAncZ"), QStringLiteral("sprAshiba"), QStringLiteral("sprMachineMove")});
    const MoveAndScaffold ms = addMoveAndScaffold(page, machineMove_, ashiba_);
    lines_[4] = ms.move;
    lines_[5] = ms.scaffold;
    imTAshibaDay = ms.day;
    lines_[6] = addZappiLine(page, QStringLiteral("●アンカー工の諸雑費率"), QString(),
                             QStringLiteral("imtAncZ"), 120, 4750, QStringLiteral("工費合計　の"));
    for (int i = 0; i < 7; ++i) {
        lines_[std::size_t(i)].box->bindRate([this, i]() -> float& {
            typBUGA_ZAPPI* z = zappi(i);
            return z ? z->sglRitu : missing_.sglRitu;
        });
    }
}

typBUGA_ZAPPI* frmBugaA5::zappi(int i)
{
    typBUGA_A5& b = usrBugaWork;
    switch (i) {
    case 0: return rates::at(b.usrDig.usrZappiList, 0);
    case 1: return rates::at(b.usrKakukou.usrZappiList, 0);
    case 2: return &b.usrPour.usrZappi;
    case 3: return &b.usrFix.usrZappi;
    case 4: return &b.usrMove.usrZappi;
    case 5: return &b.usrAshiba.usrZappi;
    default: return &b.usrZappiAnc;
    }
}

void frmBugaA5::showBoxes()
{
    for (int i = 0; i < 7; ++i) {
        const typBUGA_ZAPPI* z = zappi(i);
        if (QComboBox* combo = lines_[std::size_t(i)].combo)
            ShowBase(*combo, z ? z->bytBase : 0);
        lines_[std::size_t(i)].box->showRate(z ? z->sglRitu : kSglUnset);
        lines_[std::size_t(i)].box->setEnabled(z != nullptr);
    }
    ShowScaffoldDay(*imTAshibaDay, usrBugaWork.usrAshiba.sglVal2);
}

void frmBugaA5::readBoxes()
{
    for (int i = 0; i < 7; ++i) {
        typBUGA_ZAPPI* z = zappi(i);
        if (!z)
            continue;
        // The drilling base is shown only; grouting and tensioning give back
        // what their hidden combos were given.
        if (i >= 2 && i <= 5)
            z->bytBase = baseOf(*lines_[std::size_t(i)].combo, z->bytBase);
        z->sglRitu = lines_[std::size_t(i)].box->readRate(z->sglRitu);
    }
    usrBugaWork.usrAshiba.sglVal2 = ReadScaffoldDay(*imTAshibaDay);
}

void frmBugaA5::clearBlock()
{
    for (SheetModel* s : {&crew_, &crew2_, &dig_, &proc_, &pour_, &pourExt_, &fix_, &machineMove_, &ashiba_, &wkei_})
        basF_BUGA::ClearSpreadCells(*s, 1, 1);
    // The unit columns of the tool-wear grids and the names of the
    // enlarging grids keep their texts.
    for (SheetModel& s : pipe_)
        basF_BUGA::ClearSpreadCells(s, 2, 1);
    basF_BUGA::ClearSpreadCells(wdig_, 3, 1);
    basF_BUGA::ClearSpreadCells(wdigPipe_, 4, 1);
    for (const ZappiLine& l : lines_) {
        if (l.combo)
            l.combo->setCurrentIndex(-1);
    }
    for (const ZappiLine& l : lines_)
        l.box->setText(QString());
    imTAshibaDay->clearValue();
}

} // namespace qost
