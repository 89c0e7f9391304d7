/*
 * Builds and runs an editor for one labour-rate block on nine tab pages. The constructor creates
 * the grids and entry boxes once. After that, usrBugaWork is the shared working copy: showBoxes
 * writes its single values to the boxes, readBoxes takes them back and clearBlock empties the
 * page. Base combos, rate boxes and misc-expense records are tied together by one index, 0 to 7,
 * which zappi() resolves. File changes go through fileChosen, which may ask to save first, and
 * then through openBugaBlock. A small read-only dialog shows guide values for one of the
 * correction factors.
 */
#include "cost/forms/frmbugaarsi.h"

#include "cost/engine/coststate.h"
#include "cost/files/bugacopy.h"
#include "cost/forms/bugaentryboxes.h"
#include "cost/forms/costformshost.h"
#include "cost/forms/formregistry.h"
#include "cost/forms/ratebox.h"
#include "cost/forms/rategrids.h"
#include "cost/rates/ratelimits.h"
#include "cost/rates/bugarsicells.h"
#include "cost/rates/ratehelpers.h"
#include "cost/records/costmarkers.h"

#include "platform/grid/gridlimits.h"
#include "platform/msg/messagebox.h"
#include "ui/commoncontrol.h"
#include "ui/flatbutton.h"
#include "ui/guard.h"
#include "ui/numberbox.h"
#include "ui/showform.h"
#include "ui/sheetview.h"
#include "ui/twips.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace qost {

using namespace rategrids;
using grid::SheetModel;

namespace {

// Constructing this object registers the form under CostEditor::BugaRSI, so the registration needs
// no explicit call in this file.
const EditorRegistrar registrar(CostEditor::BugaRSI, &ShowEditor<frmBugaARSI>);

// The two heading rows of the grids that call setHeadingRowCount(2), which are proc_ and
// repeatPour_. The other grids write their single heading to row 0.
constexpr int H1 = SheetModel::HeadingRow;
constexpr int H2 = SheetModel::HeadingRow + 1;

// g counts from 1 to 4, and any other value would read outside the table. Classes 3 and 4 share
// the 2000kN limit: g = 3 gives the text for below it, g = 4 the text for that load and above.
QString loadClass(int g)
{
    static const char* const texts[4][3] = {{"400kN", "(40tf)", "未満"},
                                            {"1300kN", "(130tf)", "未満"},
                                            {"2000kN", "(200tf)", "未満"},
                                            {"2000kN", "(200tf)", "以上"}};
    return LoadClassHeader(QString::fromUtf8(texts[g - 1][0]), QString::fromUtf8(texts[g - 1][1]),
                           QString::fromUtf8(texts[g - 1][2]));
}

// The order here is the row order of both proc_ and fix_, so row 1 is RSI-F-U and row 2 is RSI-KS
// in each. The list is built on the first call and then shared by reference.
const QStringList& productNames()
{
    static const QStringList n = {QStringLiteral("RSIグラウンドアンカー RSI-F-U"),
                                  QStringLiteral("RSIグラウンドアンカー RSI-KS")};
    return n;
}

// Takes the first four entries of DiameterNames(), which must therefore hold at least four. The
// crew grid uses the result once, the drilling grid twice with different prefixes.
QStringList fourDiameters(const QString& prefix)
{
    QStringList r;
    for (int d = 0; d < 4; ++d)
        r << prefix + DiameterNames()[d];
    return r;
}

} // namespace

// The base class gets the member pointer to the RSI block and the function that lists its cells.
// The order of the build calls sets the tab order, and buildMovePage must come last: it places
// boxes beside the combos that the earlier calls stored in bases_[0] to bases_[5].
frmBugaARSI::frmBugaARSI(QWidget* owner)
    : BugaEditor(&typBUGA::BugaRSI, &rates::BugaRSICells,
                 FrameSetup{QStringLiteral("frmBugaARSI"), QStringLiteral("歩掛設定―アンカー工(RSIグラウンドアンカー工)"),
                            QStringLiteral("ｱﾝｶｰ工(RSIｸﾞﾗｳﾝﾄﾞｱﾝｶｰ工)"), 11505, 7515, false, QStringLiteral("CmdSave"),
                            QStringLiteral("CmdReName"), QStringLiteral("CmdCance")},
                 owner, QStringLiteral("TabBuga"))
{
    moveFocusOnTab = false; // a page switch here moves no focus
    buildCrewAndDigPages();
    buildProcPourFixPages();
    buildInjectionPages();
    buildMovePage();
}

// 編成人員 (persons per day), 削孔歩掛 (days per 10 m) and the tool wear per
// 10 m drilled on the shared tool-wear page; the single pipe does not drill
// the three rocks.
TV_GRID_LIMITS(bugaRsiCrew, "frmBugaARSI", "sprHenseiAnc", rates::RateGridColumns("frmBugaARSI", "sprHenseiAnc"))
TV_GRID_LIMITS(bugaRsiDig, "frmBugaARSI", "sprDig", rates::RateGridColumns("frmBugaARSI", "sprDig"))
TV_GRID_LIMITS(bugaRsiPipe0, "frmBugaARSI", "sprPipe_0", rates::RateGridColumns("frmBugaARSI", "sprPipe_0"))
TV_GRID_LIMITS(bugaRsiPipe1, "frmBugaARSI", "sprPipe_1", rates::RateGridColumns("frmBugaARSI", "sprPipe_1"))

void frmBugaARSI::buildCrewAndDigPages()
{
    QWidget* page = addPage(QStringLiteral("PicBugaA1_0"), QStringLiteral("編成人員"));
    caption(page, QStringLiteral("●編成人員"), 120, 60, 3000);
    caption(page, QStringLiteral("(人/日)"), 8400, 60, 1200)->setAlignment(Qt::AlignRight);
    crew_.setText(0, 0, QStringLiteral("条件　削孔径"));
    const QStringList heads = {QStringLiteral("世話役"), QStringLiteral("特殊作業員"), QStringLiteral("普通作業員")};
    for (int c = 1; c <= 3; ++c)
        crew_.setText(c, 0, heads[c - 1]);
    // Ten rows result: rows 1 to 4 are drilling by diameter, rows 5 to 10 the six jobs that do not
    // depend on the diameter.
    SetRowHeaders(crew_, fourDiameters(QStringLiteral("削孔工　"))
                             + QStringList{QStringLiteral("アンカー鋼材加工・組立、挿入工　－"),
                                           QStringLiteral("注入打設工　－"), QStringLiteral("緊張・定着・頭部処理工　－"),
                                           QStringLiteral("インジェクションパイプ組立・挿入工　－"),
                                           QStringLiteral("繰り返し注入工　－"), QStringLiteral("ボーリングマシン移設工　－")});
    crew_.setColumnWidth(0, 40);
    crew_.setColumnWidth(SheetModel::All, 11);
    addFittedGrid(page, QStringLiteral("sprHenseiAnc"), crew_, 600, 330, 8400, 3560);

    page = addPage(QStringLiteral("PicBugaA1_1"), QStringLiteral("削孔工1"));
    caption(page, QStringLiteral("●削孔歩掛"), 120, 60, 3000);
    caption(page, QStringLiteral("(日/10m)"), 9000, 60, 1000)->setAlignment(Qt::AlignRight);
    dig_.setText(0, 0, QStringLiteral("削孔径"));
    for (int c = 1; c <= 9; ++c)
        dig_.setText(c, 0, SoilNames()[c - 1]);
    // Rows 1 to 4 are the single pipe and rows 5 to 8 the double pipe, in the same diameter order.
    // The third diameter is thus row 3 for the single pipe and row 7 for the double pipe.
    SetRowHeaders(dig_, fourDiameters(QStringLiteral("単管 ")) + fourDiameters(QStringLiteral("二重管 ")));
    // The whole grid has the number format, also the single pipe's locked
    // rock cells, which pass their value through; the rate declaration holds
    // only the cells open to input.
    numberCells(dig_, 1, 1, 9, 8, 2, 0.01, 9.99);
    // Greys the twelve cells where the single pipe (rows 1 to 4) meets the three rocks (columns 7
    // to 9). This sets the colour alone and does not lock the cells.
    for (int r = 1; r <= 4; ++r)
        for (int c = 7; c <= 9; ++c)
            dig_.setBackColor(c, r, GreyCellColor);
    dig_.setColumnWidth(0, 13);
    dig_.setColumnWidth(SheetModel::All, 7);
    addFittedGrid(page, QStringLiteral("sprDig"), dig_, 120, 330, 9700, 2900);
    const ZappiLine dz = addZappiLine(page, QStringLiteral("●削孔工の諸雑費率"), QStringLiteral("cboDigZ"), QString(),
                                      120, 3400);
    // The slot number must match the case in zappi(): 0 is drilling here and there. The later
    // pages fill slots 1 to 7 by the same rule, and a swapped slot would show and store a base
    // under the wrong job.
    bases_[0] = dz.combo;

    page = addPage(QStringLiteral("PicBugaA1_2"), QStringLiteral("削孔工2"));
    addToolWearGrids(page, pipe_);
}

// 組立・加工、挿入 per product and load, its length correction, 注入打設
// (m³ per day) with its surcharge per soil, and 緊張・定着 per product and load.
TV_GRID_LIMITS(bugaRsiProc, "frmBugaARSI", "sprProc", rates::RateGridColumns("frmBugaARSI", "sprProc"))
// The length correction adds to the rates above; the shortest class adds
// nothing in the delivered file, so 0 is a value it may hold.
TV_GRID_LIMITS(bugaRsiProcCorr, "frmBugaARSI", "sprProcCorr", rates::RateGridColumns("frmBugaARSI", "sprProcCorr"))
TV_GRID_LIMITS(bugaRsiPour, "frmBugaARSI", "sprPour", rates::RateGridColumns("frmBugaARSI", "sprPour"))
TV_GRID_LIMITS(bugaRsiPourExt, "frmBugaARSI", "sprPourExt", rates::RateGridColumns("frmBugaARSI", "sprPourExt"))
TV_GRID_LIMITS(bugaRsiFix, "frmBugaARSI", "sprFix", rates::RateGridColumns("frmBugaARSI", "sprFix"))

void frmBugaARSI::buildProcPourFixPages()
{
    QWidget* page = addPage(QStringLiteral("PicBugaA1_3"), QStringLiteral("加工・組立\n挿入工"));
    caption(page, QStringLiteral("●組立・加工、挿入歩掛"), 120, 60, 3000);
    caption(page, QStringLiteral("(日/10本)"), 7600, 60, 1200)->setAlignment(Qt::AlignRight);
    // Two heading rows are needed because the load classes in H2 stand under one joint title in
    // H1.
    proc_.setHeadingRowCount(2);
    heading(proc_, 1, H1, 1, H2, QStringLiteral("工法名"));
    heading(proc_, 2, H1, 5, H1, QStringLiteral("設計荷重"));
    // Column 1 holds the product name, so load class g lies in column g + 1: class 1 in column 2,
    // class 4 in column 5.
    for (int g = 1; g <= 4; ++g)
        proc_.setText(g + 1, H2, loadClass(g));
    proc_.setRowHeight(H2, 42);
    fixedTextColumn(proc_, 1, productNames());
    // The product names stand in column 1 as fixed text, so the row header column is hidden. That
    // is also why clearBlock starts at column 2 for this grid.
    proc_.setColumnHidden(0, true);
    proc_.setColumnWidth(1, 30);
    for (int c = 2; c <= 5; ++c)
        proc_.setColumnWidth(c, 9);
    proc_.setActiveCell(2, 1);
    addFittedGrid(page, QStringLiteral("sprProc"), proc_, 240, 330, 8400, 2000);
    caption(page, QStringLiteral("削孔長による補正(上記値に加算)"), 240, 2450, 4000);
    // The lower limit is 0.0 because this correction is added to the rates above, where zero means
    // no change.
    SetUpLengthCorrGrid(procCorr_,
                        {QStringLiteral("10m 以下"), QStringLiteral("10m 超え\n20m 以下"), QStringLiteral("20m 超え")},
                        0.0, 9);
    addFittedGrid(page, QStringLiteral("sprProcCorr"), procCorr_, 360, 2720, 4400, 1000);
    bases_[1] = addZappiLine(page, QStringLiteral("●組立・加工、挿入工の諸雑費率"), QStringLiteral("cboProcZ"), QString(),
                             120, 3850).combo;

    page = addPage(QStringLiteral("PicBugaA1_4"), QStringLiteral("注入打設工"));
    caption(page, QStringLiteral("●注入打設歩掛"), 120, 60, 3000);
    caption(page, QStringLiteral("(m³/日)"), 3400, 60, 1000);
    SetUpDailyOutputGrid(pour_, QStringLiteral("グラウト注入打設"), 18);
    addFittedGrid(page, QStringLiteral("sprPour"), pour_, 240, 330, 4200, 720);
    caption(page, QStringLiteral("●注入体積割増率"), 120, 1200, 3000);
    SetUpPourExtGrid(pourExt_, SoilNames(), 8, 8);
    addFittedGrid(page, QStringLiteral("sprPourExt"), pourExt_, 240, 1470, 2400, 3200);
    bases_[2] = addZappiLine(page, QStringLiteral("●注入打設工の諸雑費率"), QStringLiteral("cboPourZ"), QString(), 4800,
                             1200).combo;

    page = addPage(QStringLiteral("PicBugaA1_5"), QStringLiteral("緊張・定着\n頭部処理工"));
    caption(page, QStringLiteral("●緊張・定着・頭部処理工の歩掛"), 120, 60, 4000);
    caption(page, QStringLiteral("(日/10本)"), 7600, 60, 1200)->setAlignment(Qt::AlignRight);
    fix_.setText(0, 0, QStringLiteral("工法名"));
    // Here the product names are row headers, not a text column as in proc_, so load class g lies
    // in column g itself and clearBlock may clear from column 1.
    for (int g = 1; g <= 4; ++g)
        fix_.setText(g, 0, loadClass(g));
    fix_.setRowHeight(0, 42);
    SetRowHeaders(fix_, productNames());
    fix_.setColumnWidth(0, 30);
    fix_.setColumnWidth(SheetModel::All, 9);
    addFittedGrid(page, QStringLiteral("sprFix"), fix_, 240, 330, 8400, 1600);
    // This note is display text only. The -0.3 it mentions is not a field of this page and is not
    // applied to the grid values here.
    caption(page, QStringLiteral("※オイルキャップによる防錆処理を行わない場合は、補正係数（-0.3）を加算する。"), 240, 2050,
            9000);
    bases_[3] = addZappiLine(page, QStringLiteral("●緊張・定着・頭部処理工の諸雑費率"), QStringLiteral("cboFixZ"),
                             QString(), 120, 2600).combo;
}

// インジェクションパイプ組立・挿入 with its length correction, and the
// repeated-grouting output per diameter.
TV_GRID_LIMITS(bugaRsiInjection, "frmBugaARSI", "sprInjectionPipeBuga", rates::RateGridColumns("frmBugaARSI", "sprInjectionPipeBuga"))
TV_GRID_LIMITS(bugaRsiInjectionCorr, "frmBugaARSI", "sprInjectionPipeCorr", rates::RateGridColumns("frmBugaARSI", "sprInjectionPipeCorr"))
TV_GRID_LIMITS(bugaRsiRepeatPour, "frmBugaARSI", "sprRepeatPour", rates::RateGridColumns("frmBugaARSI", "sprRepeatPour"))

void frmBugaARSI::buildInjectionPages()
{
    QWidget* page = addPage(QStringLiteral("PicBugaA1_6"), QStringLiteral("ｲﾝｼﾞｪｸｼｮﾝﾊﾟｲﾌﾟ\n組立・挿入"));
    caption(page, QStringLiteral("●インジェクションパイプ組立・挿入歩掛"), 120, 60, 5000);
    caption(page, QStringLiteral("(日/10本)"), 5600, 60, 1200);
    injection_.setText(0, 0, QStringLiteral("ｲﾝｼﾞｪｸｼｮﾝﾊﾟｲﾌﾟ種別"));
    injection_.setText(1, 0, QStringLiteral("40,50タイプ"));
    injection_.setText(2, 0, QStringLiteral("65,75タイプ"));
    injection_.setText(0, 1, QStringLiteral("歩掛"));
    injection_.setColumnWidth(0, 20);
    injection_.setColumnWidth(SheetModel::All, 12);
    addFittedGrid(page, QStringLiteral("sprInjectionPipeBuga"), injection_, 240, 330, 5400, 720);
    caption(page, QStringLiteral("●インジェクションパイプ組立・挿入工の補正係数"), 120, 1300, 5000);
    // The lower limit passed is 0.01, unlike the 0.0 of procCorr_, so the two length corrections
    // do not share one range even though the same helper builds them.
    SetUpLengthCorrGrid(injectionCorr_,
                        {QStringLiteral("10m 以内"), QStringLiteral("10m 超え\n20m 以下"), QStringLiteral("20m 超え ")},
                        0.01, 9);
    addFittedGrid(page, QStringLiteral("sprInjectionPipeCorr"), injectionCorr_, 240, 1570, 4400, 1000);
    bases_[4] = addZappiLine(page, QStringLiteral("●インジェクションパイプ組立・挿入工の諸雑費率"),
                             QStringLiteral("cboInjectionPipeZ"), QString(), 120, 2700).combo;

    page = addPage(QStringLiteral("PicBugaA1_7"), QStringLiteral("繰り返し注入"));
    caption(page, QStringLiteral("●繰り返し注入工歩掛"), 120, 60, 3000);
    caption(page, QStringLiteral("(日/10m³)"), 6400, 60, 1200);
    repeatPour_.setHeadingRowCount(2);
    heading(repeatPour_, 1, H1, 1, H2, QStringLiteral("極限引抜き力の\n推定増加率"));
    heading(repeatPour_, 2, H1, 2, H2, QStringLiteral("アンカー体長"));
    heading(repeatPour_, 3, H1, 3, H2, QStringLiteral("アンカー自由長"));
    heading(repeatPour_, 4, H1, 7, H1, QStringLiteral("削孔径"));
    const QStringList dia = {QStringLiteral("φ90"), QStringLiteral("φ115"), QStringLiteral("φ135"),
                             QStringLiteral("φ145")};
    for (int l = 1; l <= 4; ++l)
        repeatPour_.setText(l + 3, H2, dia[l - 1]);
    // Columns 1 to 3 describe the conditions of each row and are not rates. All twelve rows are
    // made static and locked here, and clearBlock leaves these columns out by starting at column
    // 4.
    for (int c = 1; c <= 3; ++c) {
        for (int r = 1; r <= 12; ++r) {
            repeatPour_.setCellType(c, r, grid::CellType::Static);
            repeatPour_.setLocked(c, r, true);
            repeatPour_.setBackColor(c, r, FixedTextColor);
        }
    }
    const QStringList increase = {QStringLiteral("1.0～1.5\n(風化の著しい岩盤)"), QStringLiteral("1.6～2.0\n(砂質土、粘性土)")};
    const QStringList body = {QStringLiteral("5m 以下"), QStringLiteral("5m超え10m以下")};
    const QStringList free = {QStringLiteral("10m 以下"), QStringLiteral("10m超え20m以下"), QStringLiteral("20m超え30m以下")};
    // Rows are numbered 6 * i + 3 * j + k + 1 from increase class i, body length j and free length
    // k. For i = 1, j = 0, k = 1 that is row 8; the last one, i = 1, j = 1, k = 2, is row 12. The
    // increase text spans six rows (7 to 12 for i = 1) and the body text three (10 to 12 for i =
    // 1, j = 1).
    for (int i = 0; i <= 1; ++i) {
        heading(repeatPour_, 1, 6 * i + 1, 1, 6 * i + 6, increase[i]);
        for (int j = 0; j <= 1; ++j) {
            heading(repeatPour_, 2, 6 * i + 3 * j + 1, 2, 6 * i + 3 * j + 3, body[j]);
            for (int k = 0; k <= 2; ++k)
                repeatPour_.setText(3, 6 * i + 3 * j + k + 1, free[k]);
        }
    }
    repeatPour_.setColumnHidden(0, true);
    repeatPour_.setColumnWidth(1, 19);
    repeatPour_.setColumnWidth(2, 13);
    repeatPour_.setColumnWidth(3, 16);
    for (int c = 4; c <= 7; ++c)
        repeatPour_.setColumnWidth(c, 6);
    repeatPour_.setRowHeight(H2, 14);
    repeatPour_.setActiveCell(4, 1);
    addFittedGrid(page, QStringLiteral("sprRepeatPour"), repeatPour_, 240, 330, 7600, 4600);
    caption(page, QStringLiteral("補正係数"), 8000, 630, 1000);
    imtRepeatPourHosei = new AlignBox(page, QStringLiteral("imtRepeatPourHosei"), QStringLiteral("0.0"), 1, 1);
    place(*imtRepeatPourHosei, 9000, 570, 700, 330);
    auto* comment = ui::explanationButton(page, QStringLiteral("VmFlatBtnComment"));
    place(*comment, 9000, 1000, 700, 330);
    // The dialog lives only for this click. Its result is not used, so the user has to type the
    // chosen factor into imtRepeatPourHosei.
    connect(comment, &QPushButton::clicked, this, [this] {
        ui::guard(this, [this] {
            DlgRSIHosei dlg(this);
            ui::showModal(dlg, formRegistry());
        });
    });
    bases_[5] = addZappiLine(page, QStringLiteral("●繰り返し注入工の諸雑費率"), QStringLiteral("cboRepeatPourZ"),
                             QString(), 120, 4980).combo;
}

// ボーリングマシン移設 (moves per day) and the scaffolding rates per 100 m³,
// on the shared page.
TV_GRID_LIMITS(bugaRsiMove, "frmBugaARSI", "sprMachineMove", rates::RateGridColumns("frmBugaARSI", "sprMachineMove"))
TV_GRID_LIMITS(bugaRsiAshiba, "frmBugaARSI", "sprAshiba", rates::RateGridColumns("frmBugaARSI", "sprAshiba"))

void frmBugaARSI::buildMovePage()
{
    QWidget* page = addPage(QStringLiteral("PicBugaA1_8"), QStringLiteral("移設・足場\nその他"));
    const MoveAndScaffold ms = addMoveAndScaffold(page, machineMove_, ashiba_);
    bases_[6] = ms.move.combo;
    checked_[0] = ms.move.box;
    bases_[7] = ms.scaffold.combo;
    checked_[1] = ms.scaffold.box;
    imTAshibaDay = ms.day;
    // The lambdas return a reference into usrBugaWork and look it up at each call, so they reach
    // the block's present values after another file is loaded. The two fields are the same ones
    // that zappi(6) and zappi(7) return.
    checked_[0]->bindRate([this]() -> float& { return usrBugaWork.usrMove.usrZappi.sglRitu; });
    checked_[1]->bindRate([this]() -> float& { return usrBugaWork.usrAshiba.usrZappi.sglRitu; });

    caption(page, QStringLiteral("●アンカー工の諸雑費率"), 120, 4750, 4500);
    caption(page, QStringLiteral("工費合計　の"), 360, 5050, 1500);
    // This rate has no base combo, because its base is the fixed text to the left. It is therefore
    // outside the zappi() numbering, and showBoxes, readBoxes and clearBlock each handle it
    // separately.
    imtAncZ = new AlignBox(page, QStringLiteral("imtAncZ"), QStringLiteral("0"), 2, 0);
    place(*imtAncZ, 1900, 5020, 600, 330);
    caption(page, QStringLiteral("(%)"), 2560, 5050, 500);

    // The realigned misc-expense boxes sit beside their combos.
    const char* names[6] = {"imtDigZ", "imtProcZ", "imtPourZ", "imtFixZ", "imtInjectionPipeZ", "imtRepeatPourZ"};
    // Names, combos and aligned_ run in zappi() order, 0 to 5. Each box is placed from its combo's
    // geometry, so the combo must already have its final position, and the offsets are pixels.
    // With the combo's right edge at 299, the の label starts at 303, the box at 323 and the unit
    // at 367. The combo's parent is used because the six combos sit on different pages.
    for (int i = 0; i < 6; ++i) {
        QComboBox* combo = bases_[std::size_t(i)];
        auto* box = new AlignBox(combo->parentWidget(), QString::fromUtf8(names[i]), QStringLiteral("0"), 2, 0);
        const QRect r = combo->geometry();
        auto* of = new QLabel(QStringLiteral("の"), combo->parentWidget());
        of->setGeometry(r.right() + 4, r.top() + 2, 20, r.height());
        box->setGeometry(r.right() + 24, r.top(), 40, r.height());
        auto* unit = new QLabel(QStringLiteral("(%)"), combo->parentWidget());
        unit->setGeometry(r.right() + 68, r.top() + 2, 40, r.height());
        aligned_[std::size_t(i)] = box;
    }
}

// Maps the common index to the misc-expense record in the working block. It returns a reference,
// so readBoxes writes straight into usrBugaWork. Index 7 is the scaffolding and is served by the
// default branch, as is any other number outside 0 to 6; callers must stay within 0 to 7.
typBUGA_ZAPPI& frmBugaARSI::zappi(int i)
{
    typBUGA_RSI& b = usrBugaWork;
    switch (i) {
    case 0: return b.usrDig.usrZappi;
    case 1: return b.usrProc.usrZappi;
    case 2: return b.usrPour.usrZappi;
    case 3: return b.usrFix.usrZappi;
    case 4: return b.usrInjectionPipe.usrZappi;
    case 5: return b.usrRepeatPour.usrZappi;
    case 6: return b.usrMove.usrZappi;
    default: return b.usrAshiba.usrZappi;
    }
}

// Shows the values that lie outside the grids. Bases cover all eight records, but the rates are
// split: 0 to 5 are in aligned_, while 6 and 7 are in checked_[0] and checked_[1].
void frmBugaARSI::showBoxes()
{
    for (int i = 0; i < 8; ++i)
        ShowBase(*bases_[std::size_t(i)], zappi(i).bytBase);
    for (int i = 0; i < 6; ++i)
        aligned_[std::size_t(i)]->showNumber(zappi(i).sglRitu);
    checked_[0]->showRate(zappi(6).sglRitu);
    checked_[1]->showRate(zappi(7).sglRitu);
    imtAncZ->showNumber(usrBugaWork.usrZappiAnc.sglRitu);
    imtRepeatPourHosei->showValue(usrBugaWork.usrRepeatPour.sglVal);
    ShowScaffoldDay(*imTAshibaDay, usrBugaWork.usrAshiba.sglVal2);
}

// The counterpart of showBoxes: a value added to one must be added to the other, or it is shown
// without being stored or the reverse. The same split of rates at index 6 applies.
void frmBugaARSI::readBoxes()
{
    for (int i = 0; i < 8; ++i)
        zappi(i).bytBase = ReadBase(*bases_[std::size_t(i)]);
    for (int i = 0; i < 6; ++i)
        zappi(i).sglRitu = aligned_[std::size_t(i)]->readValue();
    // The two checked boxes are given the rate now in the block, and what they return replaces it.
    // The plain boxes above take no such argument.
    zappi(6).sglRitu = checked_[0]->readRate(zappi(6).sglRitu);
    zappi(7).sglRitu = checked_[1]->readRate(zappi(7).sglRitu);
    usrBugaWork.usrZappiAnc.sglRitu = imtAncZ->readValue();
    usrBugaWork.usrRepeatPour.sglVal = imtRepeatPourHosei->readValue();
    usrBugaWork.usrAshiba.sglVal2 = ReadScaffoldDay(*imTAshibaDay);
}

// Empties the display only; usrBugaWork is not changed here. The two numbers given to
// ClearSpreadCells are the first column and first row to clear, so each grid starts after its
// fixed texts.
void frmBugaARSI::clearBlock()
{
    // The unit columns and the product names keep their texts.
    for (SheetModel& s : pipe_)
        basF_BUGA::ClearSpreadCells(s, 2, 1);
    basF_BUGA::ClearSpreadCells(proc_, 2, 1);
    basF_BUGA::ClearSpreadCells(repeatPour_, 4, 1);
    for (SheetModel* s : {&crew_, &dig_, &procCorr_, &pour_, &pourExt_, &fix_, &injection_, &injectionCorr_,
                          &machineMove_, &ashiba_})
        basF_BUGA::ClearSpreadCells(*s, 1, 1);
    // Index -1 leaves a combo with no selection, so no base is shown as chosen.
    for (QComboBox* c : bases_)
        c->setCurrentIndex(-1);
    for (AlignBox* b : aligned_)
        b->setText(QString());
    for (RateBox* b : checked_)
        b->setText(QString());
    imtAncZ->setText(QString());
    imtRepeatPourHosei->setText(QString());
    imTAshibaDay->clearValue();
}

// Called by openBugaBlock before the block is shown, so a newly chosen file appears on the crew
// page whichever page was open.
void frmBugaARSI::resetAfterLoad()
{
    // Every load shows the first page.
    selectTab(0);
}

void frmBugaARSI::afterLoad()
{
    selectTab(0);
}

// Loads the block of the current file and shows it. If LoadBugaBlock sets the flag to 1, saving is
// disabled and the function returns early, which leaves the page and the selected tab as they
// were.
void frmBugaARSI::openBugaBlock()
{
    uint8_t notOpened = 0;
    LoadBugaBlock(notOpened);
    if (notOpened == 1) {
        intFileState = 1;
        setSaveEnabled(false);
        return;
    }
    resetAfterLoad();
    ShowBugaBlock();
}

// Handles a new choice in the file combo. Until the last steps strFileName still names the
// previous file while the combo already shows the new one, and the question and the cancel branch
// depend on that.
void frmBugaARSI::fileChosen()
{
    // A value other than 1 means that this one change is to be ignored. The flag is set back at
    // once, so the next change is handled normally.
    if (bytCboReady != 1) {
        bytCboReady = 1;
        return;
    }
    // The question is asked only when the file state is 1 and a block is loaded; otherwise the new
    // file is opened directly.
    if (intFileState == 1 && blockLoaded()) {
        const int answer = msg::MsgBox(QStringLiteral("現在編集中のファイル(") + strFileName
                                           + QStringLiteral(")を保存しますか？"),
                                       msg::vbYesNoCancel | msg::vbInformation);
        if (answer == msg::vbCancel) {
            // The current file again, read from disk: the edits are dropped.
            bytCboReady = 0;
            // Putting the old name back changes the combo again. With the flag at 0, a call of
            // fileChosen caused by this ends at its first test instead of asking a second time.
            // The flag is then set to 1 explicitly, since a combo whose index does not change
            // sends no signal and the flag would otherwise swallow the user's next choice.
            cboData->setCurrentIndex(cboData->findText(strFileName, Qt::MatchFixedString));
            bytCboReady = 1;
            openBugaBlock();
            return;
        }
        // The boxes and grids must be read into the block before it is saved, and the save is
        // skipped when that read returns false. Answering No goes straight on to the new file.
        if (answer == msg::vbYes && ReadBugaBlock())
            SaveBugaBlock();
    }
    // The name may change only after the question and the save, because both concern the previous
    // file.
    strFileName = cboData->currentText();
    openBugaBlock();
}

// Builds a fixed table of guide values for the repeated-grouting correction. It takes nothing from
// the rate block and gives nothing back to it.
DlgRSIHosei::DlgRSIHosei(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("DlgRSIHosei"));
    setWindowTitle(QStringLiteral("繰り返し注入工の補正係数"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(ui::twipsToPixels(5610), ui::twipsToPixels(2490));
    const QStringList heads = {QStringLiteral("作業条件"), QStringLiteral("補正係数"), QStringLiteral("備考")};
    const QStringList rows[5] = {
        {QStringLiteral("標準"), QStringLiteral("1.0"), QString()},
        {QStringLiteral("狭"), QStringLiteral("1.1～1.3"), QString()},
        {QStringLiteral("トンネル内"), QStringLiteral("1.2～1.5"), QString()},
        {QStringLiteral("深度"), QStringLiteral("1.1～1.3"), QStringLiteral("自由長が30mを超える場合")},
        {QStringLiteral("その他"), QStringLiteral("実状に応じ補正"), QString()},
    };
    // Sheet columns and rows count from 1 and the lists from 0, with row 0 as the heading. Cell
    // (2, 3) therefore shows rows[2][1], the range 1.1 to 1.3 is in rows 2 and 4.
    for (int c = 1; c <= 3; ++c) {
        sheet_.setText(c, 0, heads[c - 1]);
        for (int r = 1; r <= 5; ++r)
            sheet_.setText(c, r, rows[r - 1][c - 1]);
    }
    // Static type and lock cover the whole sheet, so the guide values can be read but not edited.
    sheet_.setCellType(SheetModel::All, SheetModel::All, grid::CellType::Static);
    sheet_.setLocked(SheetModel::All, SheetModel::All, true);
    sheet_.setColumnHidden(0, true);
    sheet_.setColumnWidth(1, 12);
    sheet_.setColumnWidth(2, 14);
    sheet_.setColumnWidth(3, 24);
    auto* view = new ui::SheetView(this);
    view->setObjectName(QStringLiteral("SprdHosei"));
    view->setSheet(&sheet_);
    ui::CommonControl::SetSpreadStyle(*view);
    place(*view, 120, 120, 5370, 1740);
    auto* ok = new QPushButton(QStringLiteral("閉じる"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    place(*ok, 4200, 1950, 1290, 405);
    connect(ok, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { accept(); }); });
}

} // namespace qost
