/*
 * Holds the input ranges of the rate editors' grids and boxes and tests a typBUGA record against
 * them. ApplyRateGridLimits puts the grid ranges on a sheet, and the stored-value check reads the
 * same table, so both work from one set of numbers. Grid values are found by joining the editors'
 * cell maps to that table by editor, grid, column and row. Boxes carry their own accessor
 * function, and the reaction-structure cells bring their own ranges. StoredRateRefusals runs these
 * three checks in that order and collects one Japanese sentence for each value or base it refuses.
 */
#include "cost/rates/ratelimits.h"

#include "cost/engine/basmath.h"
#include "cost/rates/bugaa1cells.h"
#include "cost/rates/bugaa2cells.h"
#include "cost/rates/bugaa3cells.h"
#include "cost/rates/bugaa5cells.h"
#include "cost/rates/bugahcells.h"
#include "cost/rates/bugaijicells.h"
#include "cost/rates/bugarsicells.h"
#include "cost/records/costmarkers.h"

#include "platform/grid/sheetinput.h"
#include "platform/grid/sheetmodel.h"

#include <cmath>
#include <cstring>
#include <stdexcept>

namespace qost::rates {

namespace {

using RL = grid::ColumnLimit;

// The lowest row number no grid of the rate editors reaches: a block given
// "to the last row" ends there.
constexpr int kRateLastRow = 1000;

// The editors as a refusal names them.
const char* editorTitle(const char* editor)
{
    // The keys must match the editor names in the limit tables letter for letter, since they are
    // compared with strcmp. The titles are not ASCII; the callers decode them with fromUtf8.
    static const struct {
        const char* editor;
        const char* title;
    } titles[] = {{"frmBugaA1", "アンカー工(国土交通省)"},
                  {"frmBugaA2", "アンカー工(日本アンカー協会)"},
                  {"frmBugaA3", "アンカー工(NMグラウンド アンカー)"},
                  {"frmBugaA5", "アンカー工(SSL,QSAアンカー)"},
                  {"frmBugaARSI", "アンカー工(RSIグラウンドアンカー工)"},
                  {"frmBugaIji", "日本アンカー協会　維持管理編"},
                  {"frmBugaH", "反力体工"}};
    for (const auto& t : titles)
        if (std::strcmp(t.editor, editor) == 0)
            return t.title;
    // An editor without a title is named by its own key, so a refusal still says where the value
    // is. The pointer returned is then the caller's own string.
    return editor;
}

} // namespace

// An entry gives the editor, the grid, its title and one or more cell blocks, each with columns,
// minimum, maximum, decimals and rows. In sprDig of frmBugaA1 the blocks are columns 1-6 in rows
// 1-12 and columns 7-9 in rows 7-12, so column 8, row 3 has no limit. Blocks of one grid must not
// overlap, because addCells keeps the last one that covers a cell. The table is static and
// constant, so references and pointers into it stay valid after the call.
const std::vector<RateGridLimits>& AllRateGridLimits()
{
    // Persons per day 0.0-9.9 (one decimal), factors 0.01-9.99 (two), the
    // tool wear per 10 m drilled 0-1 piece (three), misc-expense rates whole
    // percent. Blocks not listed (labels, units, the hidden columns of other
    // soils, cells that only pass a value through) take no input.
    static const std::vector<RateGridLimits> all = {
        {"frmBugaA1", "sprHenseiAnc", "編成人員", {RL::number(1, 3, 0.0, 9.9, 1).rows(1, 10)}},
        {"frmBugaA1", "sprDig", "削孔歩掛", {RL::number(1, 6, 0.01, 9.99, 2).rows(1, 12), RL::number(7, 9, 0.01, 9.99, 2).rows(7, 12)}},
        {"frmBugaA1", "sprPipe_0", "削孔ツールス損耗率（単管）", {RL::number(2, 7, 0.0, 1.0, 3).rows(1, 5)}},
        {"frmBugaA1", "sprPipe_1", "削孔ツールス損耗率（二重管）", {RL::number(2, 10, 0.0, 1.0, 3).rows(1, 8)}},
        {"frmBugaA1", "sprProc", "組立・加工歩掛", {RL::number(2, 9, 0.01, 9.99, 2).rows(1, 27)}},
        {"frmBugaA1", "sprProcCorr", "組立・加工歩掛の補正", {RL::number(1, 3, 0.0, 9.99, 2).rows(1, 1)}},
        {"frmBugaA1", "sprPour", "注入打設歩掛", {RL::number(1, 1, 0.0, 9.9, 1).rows(1, 1)}},
        {"frmBugaA1", "sprPourExt", "注入材割増率", {RL::number(1, 1, 0.1, 9.9, 1).rows(1, 9)}},
        {"frmBugaA1", "sprFix", "緊張定着工歩掛", {RL::number(1, 4, 0.1, 9.9, 1).rows(1, 27)}},
        {"frmBugaA1", "sprMachineMove", "移設歩掛", {RL::number(1, 1, 0.0, 9.9, 1).rows(1, 1)}},
        {"frmBugaA1", "sprAshiba", "足場", {RL::number(1, 1, 0.1, 99.9, 1).rows(1, 4)}},
        {"frmBugaA2", "sprHenseiAnc", "編成人員", {RL::number(3, 5, 0.0, 9.9, 1).rows(1, 40)}},
        {"frmBugaA2", "sprDig", "削孔歩掛", {RL::number(1, 7, 0.01, 9.99, 2).rows(1, 9)}},
        {"frmBugaA2", "sprDigCorr", "削孔の補正係数", {RL::number(1, 1, 0.01, 9.99, 2).rows(1, 4)}},
        {"frmBugaA2", "sprPipe_0", "削孔ツールス損耗率（単管）", {RL::number(2, 6, 0.0, 1.0, 3).rows(1, 6)}},
        {"frmBugaA2", "sprPipe_1", "削孔ツールス損耗率（二重管）", {RL::number(2, 10, 0.0, 1.0, 3).rows(1, 8)}},
        {"frmBugaA2", "sprProc", "組立・加工歩掛", {RL::number(2, 8, 0.001, 1.0, 3).rows(1, 23)}},
        {"frmBugaA2", "sprIns", "テンドン挿入能率", {RL::number(2, 6, 0.001, 1.0, 3).rows(1, 23)}},
        {"frmBugaA2", "sprPourExt", "注入材割増率", {RL::number(1, 1, 0.1, 9.9, 1).rows(1, 9)}},
        {"frmBugaA2", "sprFix", "緊張定着工歩掛", {RL::number(1, 5, 0.01, 9.99, 2).rows(1, 1)}},
        {"frmBugaA2", "sprHead", "頭部処理工", {RL::number(1, 1, 1, 9, 0).rows(1, 2)}},
        {"frmBugaA2", "sprZappiAnc", "諸雑費率", {RL::number(2, 2, 0, 99, 0).rows(1, 3)}},
        {"frmBugaA3", "sprHenseiAnc", "編成人員", {RL::number(2, 4, 0.0, 9.9, 1).rows(1, 17)}},
        {"frmBugaA3", "sprDig", "削孔歩掛", {RL::number(1, 7, 0.01, 9.99, 2).rows(1, 9)}},
        {"frmBugaA3", "sprTearGeo", "削孔損耗地質係数", {RL::number(1, 2, 0.01, 9.99, 2).rows(1, 9)}},
        {"frmBugaA3", "sprDigCorr", "削孔の補正係数", {RL::number(1, 1, 0.01, 9.99, 2).rows(1, 4)}},
        {"frmBugaA3", "sprDigLength", "削孔損耗長さ係数", {RL::number(1, 1, 0.01, 9.99, 2).rows(1, 4)}},
        {"frmBugaA3", "sprPipe_0", "削孔ツールス損耗率（単管）", {RL::number(2, 6, 0.0, 1.0, 3).rows(1, 5)}},
        {"frmBugaA3", "sprPipe_1", "削孔ツールス損耗率（二重管）", {RL::number(2, 10, 0.0, 1.0, 3).rows(1, 8)}},
        {"frmBugaA3", "sprProc", "テンドン現場組立加工歩掛", {RL::number(1, 3, 0.0, 1.0, 3).rows(1, 1)}},
        {"frmBugaA3", "sprIns", "テンドン挿入能率", {RL::number(1, 3, 0.001, 1.0, 3).rows(1, 2)}},
        {"frmBugaA3", "sprPourExt", "注入材割増率", {RL::number(1, 1, 0.1, 9.9, 1).rows(1, 9)}},
        {"frmBugaA3", "sprFix", "緊張定着工歩掛", {RL::number(1, 3, 0.01, 9.99, 2).rows(1, 1)}},
        {"frmBugaA3", "sprHead", "頭部処理工", {RL::number(1, 2, 0.1, 9.9, 1).rows(1, 1)}},
        {"frmBugaA5", "sprHenseiAnc", "編成人員", {RL::number(1, 3, 0.1, 9.9, 1).rows(1, 6), RL::number(1, 3, 0.0, 9.9, 1).rows(7, 11), RL::number(1, 3, 0.1, 9.9, 1).rows(12, 12), RL::number(1, 3, 0.0, 9.9, 1).rows(13, 16)}},
        {"frmBugaA5", "sprHenseiAncKakukou", "編成人員2", {RL::number(1, 3, 0.1, 9.9, 1).rows(1, 6)}},
        {"frmBugaA5", "sprDig", "削孔歩掛", {RL::number(1, 6, 0.01, 9.99, 2).rows(1, 12), RL::number(7, 9, 0.01, 9.99, 2).rows(7, 12)}},
        {"frmBugaA5", "sprPipe_0", "削孔ツールス損耗率（単管）", {RL::number(2, 7, 0.0, 1.0, 3).rows(1, 5)}},
        {"frmBugaA5", "sprPipe_1", "削孔ツールス損耗率（二重管）", {RL::number(2, 10, 0.0, 1.0, 3).rows(1, 8)}},
        {"frmBugaA5", "sprWDig2", "拡孔歩掛", {RL::number(3, 3, 0.01, 99.99, 2).rows(4, 12), RL::number(4, 4, 0.01, 99.99, 2).rows(4, 10), RL::number(9, 9, 0.01, 99.99, 2).rows(1, 10)}},
        {"frmBugaA5", "sprWDigPipe", "拡径歩掛", {RL::number(4, 5, 0.01, 99.99, 2).rows(4, 6), RL::number(10, 10, 0.01, 99.99, 2).rows(1, 6)}},
        {"frmBugaA5", "sprWKei", "拡径係数", {RL::number(1, 1, 0.01, 9.99, 2).rows(1, 5)}},
        {"frmBugaA5", "sprProc", "挿入工歩掛", {RL::number(1, 1, 0.0, 9.9, 1).rows(1, 1)}},
        {"frmBugaA5", "sprPour", "注入打設歩掛", {RL::number(1, 1, 0.0, 9.9, 1).rows(1, 1)}},
        {"frmBugaA5", "sprPourExt", "注入材割増率", {RL::number(1, 1, 0.1, 9.9, 1).rows(1, 2)}},
        {"frmBugaA5", "sprFix", "緊張定着工歩掛", {RL::number(1, 2, 0.1, 9.9, 1).rows(1, 1)}},
        {"frmBugaA5", "sprMachineMove", "移設歩掛", {RL::number(1, 1, 0.0, 9.9, 1).rows(1, 1)}},
        {"frmBugaA5", "sprAshiba", "足場", {RL::number(1, 1, 0.1, 99.9, 1).rows(1, 4)}},
        {"frmBugaARSI", "sprHenseiAnc", "編成人員", {RL::number(1, 3, 0.0, 9.9, 1).rows(1, 10)}},
        {"frmBugaARSI", "sprDig", "削孔歩掛", {RL::number(1, 6, 0.01, 9.99, 2).rows(1, 8), RL::number(7, 9, 0.01, 9.99, 2).rows(5, 8)}},
        {"frmBugaARSI", "sprPipe_0", "削孔ツールス損耗率（単管）", {RL::number(2, 7, 0.0, 1.0, 3).rows(1, 5)}},
        {"frmBugaARSI", "sprPipe_1", "削孔ツールス損耗率（二重管）", {RL::number(2, 10, 0.0, 1.0, 3).rows(1, 8)}},
        {"frmBugaARSI", "sprProc", "組立・加工歩掛", {RL::number(2, 5, 0.01, 9.99, 2).rows(1, 2)}},
        {"frmBugaARSI", "sprProcCorr", "組立・加工歩掛の補正", {RL::number(1, 3, 0.0, 9.99, 2).rows(1, 1)}},
        {"frmBugaARSI", "sprPour", "注入打設歩掛", {RL::number(1, 1, 0.0, 9.9, 1).rows(1, 1)}},
        {"frmBugaARSI", "sprPourExt", "注入材割増率", {RL::number(1, 1, 0.1, 9.9, 1).rows(1, 9)}},
        {"frmBugaARSI", "sprFix", "緊張定着工歩掛", {RL::number(1, 4, 0.1, 9.9, 1).rows(1, 2)}},
        {"frmBugaARSI", "sprInjectionPipeBuga", "インジェクションパイプ組立・挿入歩掛", {RL::number(1, 2, 0.01, 9.99, 2).rows(1, 1)}},
        {"frmBugaARSI", "sprInjectionPipeCorr", "インジェクションパイプ組立・挿入歩掛の補正", {RL::number(1, 3, 0.01, 9.99, 2).rows(1, 1)}},
        {"frmBugaARSI", "sprRepeatPour", "繰り返し注入工歩掛", {RL::number(4, 7, 0.0, 99.9, 1).rows(1, 12)}},
        {"frmBugaARSI", "sprMachineMove", "移設歩掛", {RL::number(1, 1, 0.0, 9.9, 1).rows(1, 1)}},
        {"frmBugaARSI", "sprAshiba", "足場", {RL::number(1, 1, 0.1, 99.9, 1).rows(1, 4)}},
        {"frmBugaIji", "sprHenseiIji", "編成人員", {RL::number(1, 5, 0.0, 9.9, 1).rows(1, 1), RL::number(1, 4, 0.0, 9.9, 1).rows(2, 2)}},
        {"frmBugaIji", "sprBuga", "歩掛", {RL::number(2, 5, 0.0, 9.99, 2).rows(1, 4)}},
        {"frmBugaIji", "sprZappi", "諸雑費率", {RL::number(1, 1, 0, 100, 0).rows(1, 2)}},
    };
    return all;
}

// For callers that count on the grid being listed: a pair of names the table lacks raises
// out_of_range instead of giving an empty result. FindRateGrid is the lookup to use when a miss is
// an ordinary case.
const RateGridLimits& RateGrid(const char* editor, const char* grid)
{
    for (const RateGridLimits& g : AllRateGridLimits())
        if (std::strcmp(g.editor, editor) == 0 && std::strcmp(g.grid, grid) == 0)
            return g;
    throw std::out_of_range(std::string("no limits for ") + editor + "." + grid);
}

// Both names must match, since a grid name such as sprDig occurs under several editors. No grid of
// frmBugaH is in the table, so a search for one gives nullptr.
const RateGridLimits* FindRateGrid(const QString& editor, const QString& grid)
{
    for (const RateGridLimits& g : AllRateGridLimits())
        if (editor == QLatin1String(g.editor) && grid == QLatin1String(g.grid))
            return &g;
    return nullptr;
}

// An unlisted grid raises the exception of RateGrid here too.
const std::vector<grid::ColumnLimit>& RateGridColumns(const char* editor, const char* grid)
{
    return RateGrid(editor, grid).columns;
}

// Goes through the grid's blocks and makes each cell in them a number cell with the block's
// decimals and range. Cells outside the blocks keep the type and range they had, and a grid
// without an entry is left untouched.
void ApplyRateGridLimits(grid::SheetModel& sheet, const QString& editor, const QString& gridName)
{
    const RateGridLimits* g = FindRateGrid(editor, gridName);
    if (!g)
        return;
    for (const RL& c : g->columns) {
        // A row2 of 0 or less means "to the last row" and is resolved from the sheet itself, so
        // the sheet must have its rows before the limits are applied.
        const int lastRow = c.row2 > 0 ? c.row2 : sheet.rowCount();
        for (int col = c.col1; col <= c.lastColumnIn(sheet.columnCount()); ++col) {
            for (int r = c.row1; r <= lastRow; ++r) {
                sheet.setCellType(col, r, grid::CellType::Number);
                sheet.setDecimals(col, r, c.decimals);
                sheet.setNumberRange(col, r, c.minimum, c.maximum);
            }
        }
    }
}

namespace {

using Member = float* (*)(typBUGA&);
using Base = uint8_t* (*)(typBUGA&);

// A misc-expense rate box: its rate and, where a combo stores one, its base.
RateBoxLimit misc(const char* editor, const char* box, const char* title, Member rate, const char* combo = nullptr,
                  Base base = nullptr)
{
    // The values stand in the field order of RateBoxLimit; the 0 is the number of decimals, which
    // makes RangeText speak of whole numbers. Without a combo both last fields stay null, and
    // boxRefusals then skips the base test.
    return {editor, box, title, kMiscRateMinimum, kMiscRateMaximum, 0, rate, combo, base};
}

// A misc-expense box that its editor only realigns to a whole number: it
// saves what was typed (150 as 150), so the reader takes any number there.
RateBoxLimit realigned(const char* editor, const char* box, const char* title, Member rate,
                       const char* combo = nullptr, Base base = nullptr)
{
    // The usual percent range stays in the entry, but a set anyNumber makes boxRefusals skip the
    // range test, so a stored 150 passes. The base is still checked, as that test comes before the
    // skip.
    RateBoxLimit b = misc(editor, box, title, rate, combo, base);
    b.anyNumber = "only realigned to a whole number by its editor";
    return b;
}

} // namespace

// Each of these macros writes a lambda without captures, because only such a lambda converts to
// the plain function pointers Member and Base. The path is pasted in behind the record, and an
// index has to be a constant, as the lambda cannot capture a variable.
#define TV_RATE(path) [](typBUGA& r) -> float* { return &r.path; }
// A list shorter than the index gives nullptr, which boxRefusals takes as "nothing to check".
#define TV_LIST(list, i) [](typBUGA& r) -> float* { return at(r.list, i); }
#define TV_BASE(path) [](typBUGA& r) -> uint8_t* { return &r.path; }
// The element is looked up first and its member addressed only if it exists; taking the member of
// a null element would give a pointer that is not null and slips past the later test.
#define TV_LIST_BASE(list, i) [](typBUGA& r) -> uint8_t* { typBUGA_ZAPPI* z = at(r.list, i); return z ? &z->bytBase : nullptr; }
#define TV_LIST_RATE(list, i) [](typBUGA& r) -> float* { typBUGA_ZAPPI* z = at(r.list, i); return z ? &z->sglRitu : nullptr; }

// The order of the entries is the order in which boxes are refused, so it decides which box is
// named when only the first refusal is wanted. Entries written in braces have a range of their
// own: imtMove of frmBugaA2 takes 0.001 to 1 with three decimals. The entries hold functions and
// not addresses, so one table serves any record passed to them.
const std::vector<RateBoxLimit>& AllRateBoxLimits()
{
    // Outputs: 移設能率 0.001 to 1 day per move, 注入打設能率 0.001 to 9.999
    // days per m3, the scaffolding's and the reaction structures' daily
    // outputs 0.1 (0) to 999.9; every misc-expense rate a whole percent.
    static const std::vector<RateBoxLimit> all = {
        misc("frmBugaA1", "imtDigZ", "削孔工の諸雑費率", TV_RATE(BugaA1.usrDig.usrZappi.sglRitu), "cboDigZ",
             TV_BASE(BugaA1.usrDig.usrZappi.bytBase)),
        misc("frmBugaA1", "imtProcZ", "組立・加工、挿入工の諸雑費率", TV_RATE(BugaA1.usrProc.usrZappi.sglRitu), "cboProcZ",
             TV_BASE(BugaA1.usrProc.usrZappi.bytBase)),
        misc("frmBugaA1", "imtPourZ", "注入打設工の諸雑費率", TV_RATE(BugaA1.usrPour.usrZappi.sglRitu), "cboPourZ",
             TV_BASE(BugaA1.usrPour.usrZappi.bytBase)),
        misc("frmBugaA1", "imtFixZ", "緊張・定着・頭部処理工の諸雑費率", TV_RATE(BugaA1.usrFix.usrZappi.sglRitu), "cboFixZ",
             TV_BASE(BugaA1.usrFix.usrZappi.bytBase)),
        misc("frmBugaA1", "imTMachineMoveZ", "ボーリングマシン移設工の諸雑費率", TV_RATE(BugaA1.usrMove.usrZappi.sglRitu),
             "CboMachineMoveZ", TV_BASE(BugaA1.usrMove.usrZappi.bytBase)),
        misc("frmBugaA1", "imTAshibaZ", "足場工（設置・撤去）の諸雑費率", TV_RATE(BugaA1.usrAshiba.usrZappi.sglRitu),
             "CboAshibaZ", TV_BASE(BugaA1.usrAshiba.usrZappi.bytBase)),
        misc("frmBugaA1", "imtAncZ", "アンカー工の諸雑費率", TV_RATE(BugaA1.usrZappiAnc.sglRitu)),
        {"frmBugaA1", "imTAshibaDay", "日当たり施工量", 0.1, 999.9, 1, TV_RATE(BugaA1.usrAshiba.sglVal2)},

        misc("frmBugaA2", "imtDigZ", "削孔工の諸雑費率", TV_RATE(BugaA2.usrDig.usrZappi.sglRitu), "cboDigZ",
             TV_BASE(BugaA2.usrDig.usrZappi.bytBase)),
        {"frmBugaA2", "imtMove", "移設能率", 0.001, 1, 3, TV_RATE(BugaA2.usrMove.sglVal)},
        misc("frmBugaA2", "imtMoveZ", "移設工の諸雑費率", TV_RATE(BugaA2.usrMove.usrZappi.sglRitu), "cboMoveZ",
             TV_BASE(BugaA2.usrMove.usrZappi.bytBase)),
        misc("frmBugaA2", "imtProcZ", "組立・加工工の諸雑費率", TV_RATE(BugaA2.usrProc.usrZappi.sglRitu), "cboProcZ",
             TV_BASE(BugaA2.usrProc.usrZappi.bytBase)),
        misc("frmBugaA2", "imtInsZ", "挿入工の諸雑費率", TV_RATE(BugaA2.usrIns.usrZappi.sglRitu), "cboInsZ",
             TV_BASE(BugaA2.usrIns.usrZappi.bytBase)),
        {"frmBugaA2", "imtPour", "注入打設能率", 0.001, 9.999, 3, TV_RATE(BugaA2.usrPour.sglVal)},
        misc("frmBugaA2", "imtPourZ", "注入打設工の諸雑費率", TV_RATE(BugaA2.usrPour.usrZappi.sglRitu), "cboPourZ",
             TV_BASE(BugaA2.usrPour.usrZappi.bytBase)),
        misc("frmBugaA2", "imtFixZ", "緊張定着工の諸雑費率", TV_RATE(BugaA2.usrFix.usrZappi.sglRitu), "cboFixZ",
             TV_BASE(BugaA2.usrFix.usrZappi.bytBase)),

        misc("frmBugaA3", "imtDigZ", "削孔工の諸雑費率", TV_RATE(BugaA3.usrDig.usrZappi.sglRitu), "cboDigZ",
             TV_BASE(BugaA3.usrDig.usrZappi.bytBase)),
        {"frmBugaA3", "imtMove", "移設能率", 0.001, 1, 3, TV_RATE(BugaA3.usrMove.sglVal)},
        misc("frmBugaA3", "imtMoveZ", "移設工の諸雑費率", TV_RATE(BugaA3.usrMove.usrZappi.sglRitu), "cboMoveZ",
             TV_BASE(BugaA3.usrMove.usrZappi.bytBase)),
        misc("frmBugaA3", "imtProcZ", "テンドン現場組立加工工の諸雑費率", TV_RATE(BugaA3.usrProc.usrZappi.sglRitu), "cboProcZ",
             TV_BASE(BugaA3.usrProc.usrZappi.bytBase)),
        misc("frmBugaA3", "imtInsZ", "挿入工の諸雑費率", TV_RATE(BugaA3.usrIns.usrZappi.sglRitu), "cboInsZ",
             TV_BASE(BugaA3.usrIns.usrZappi.bytBase)),
        {"frmBugaA3", "imtPour", "注入打設能率", 0.001, 9.999, 3, TV_RATE(BugaA3.usrPour.sglVal)},
        misc("frmBugaA3", "imtPourZ", "注入打設工の諸雑費率", TV_RATE(BugaA3.usrPour.usrZappi.sglRitu), "cboPourZ",
             TV_BASE(BugaA3.usrPour.usrZappi.bytBase)),
        misc("frmBugaA3", "imtFixZ", "緊張定着工の諸雑費率", TV_RATE(BugaA3.usrFix.usrZappi.sglRitu), "cboFixZ",
             TV_BASE(BugaA3.usrFix.usrZappi.bytBase)),
        misc("frmBugaA3", "imtHeadZ", "頭部処理工諸雑費率", TV_RATE(BugaA3.usrHead.usrZappi.sglRitu), "cboHeadZ",
             TV_BASE(BugaA3.usrHead.usrZappi.bytBase)),
        misc("frmBugaA3", "imtAncZ", "アンカー工費合計の諸雑費率", TV_RATE(BugaA3.usrZappiAnc.sglRitu)),

        // The drilling base is shown only; the hole enlarging's is fixed.
        misc("frmBugaA5", "imtDigZ", "削孔工の諸雑費率", TV_LIST_RATE(BugaA5.usrDig.usrZappiList, 0), "cboDigZ",
             TV_LIST_BASE(BugaA5.usrDig.usrZappiList, 0)),
        misc("frmBugaA5", "imtWDigZ", "拡孔工の諸雑費率", TV_LIST_RATE(BugaA5.usrKakukou.usrZappiList, 0)),
        misc("frmBugaA5", "imtPourZ", "注入打設工の諸雑費率", TV_RATE(BugaA5.usrPour.usrZappi.sglRitu), "cboPourZ",
             TV_BASE(BugaA5.usrPour.usrZappi.bytBase)),
        misc("frmBugaA5", "imtFixZ", "緊張・定着・頭部処理工の諸雑費率", TV_RATE(BugaA5.usrFix.usrZappi.sglRitu), "cboFixZ",
             TV_BASE(BugaA5.usrFix.usrZappi.bytBase)),
        misc("frmBugaA5", "imTMachineMoveZ", "ボーリングマシン移設工の諸雑費率", TV_RATE(BugaA5.usrMove.usrZappi.sglRitu),
             "CboMachineMoveZ", TV_BASE(BugaA5.usrMove.usrZappi.bytBase)),
        misc("frmBugaA5", "imTAshibaZ", "足場工（設置・撤去）の諸雑費率", TV_RATE(BugaA5.usrAshiba.usrZappi.sglRitu),
             "CboAshibaZ", TV_BASE(BugaA5.usrAshiba.usrZappi.bytBase)),
        misc("frmBugaA5", "imtAncZ", "アンカー工の諸雑費率", TV_RATE(BugaA5.usrZappiAnc.sglRitu)),
        {"frmBugaA5", "imTAshibaDay", "日当たり施工量", 0.1, 999.9, 1, TV_RATE(BugaA5.usrAshiba.sglVal2)},

        realigned("frmBugaARSI", "imtDigZ", "削孔工の諸雑費率", TV_RATE(BugaRSI.usrDig.usrZappi.sglRitu), "cboDigZ",
             TV_BASE(BugaRSI.usrDig.usrZappi.bytBase)),
        realigned("frmBugaARSI", "imtProcZ", "組立・加工、挿入工の諸雑費率", TV_RATE(BugaRSI.usrProc.usrZappi.sglRitu), "cboProcZ",
             TV_BASE(BugaRSI.usrProc.usrZappi.bytBase)),
        realigned("frmBugaARSI", "imtPourZ", "注入打設工の諸雑費率", TV_RATE(BugaRSI.usrPour.usrZappi.sglRitu), "cboPourZ",
             TV_BASE(BugaRSI.usrPour.usrZappi.bytBase)),
        realigned("frmBugaARSI", "imtFixZ", "緊張・定着・頭部処理工の諸雑費率", TV_RATE(BugaRSI.usrFix.usrZappi.sglRitu), "cboFixZ",
             TV_BASE(BugaRSI.usrFix.usrZappi.bytBase)),
        realigned("frmBugaARSI", "imtInjectionPipeZ", "インジェクションパイプ組立・挿入工の諸雑費率",
             TV_RATE(BugaRSI.usrInjectionPipe.usrZappi.sglRitu), "cboInjectionPipeZ",
             TV_BASE(BugaRSI.usrInjectionPipe.usrZappi.bytBase)),
        realigned("frmBugaARSI", "imtRepeatPourZ", "繰り返し注入工の諸雑費率", TV_RATE(BugaRSI.usrRepeatPour.usrZappi.sglRitu),
             "cboRepeatPourZ", TV_BASE(BugaRSI.usrRepeatPour.usrZappi.bytBase)),
        misc("frmBugaARSI", "imTMachineMoveZ", "ボーリングマシン移設工の諸雑費率", TV_RATE(BugaRSI.usrMove.usrZappi.sglRitu),
             "CboMachineMoveZ", TV_BASE(BugaRSI.usrMove.usrZappi.bytBase)),
        misc("frmBugaARSI", "imTAshibaZ", "足場工（設置・撤去）の諸雑費率", TV_RATE(BugaRSI.usrAshiba.usrZappi.sglRitu),
             "CboAshibaZ", TV_BASE(BugaRSI.usrAshiba.usrZappi.bytBase)),
        realigned("frmBugaARSI", "imtAncZ", "アンカー工の諸雑費率", TV_RATE(BugaRSI.usrZappiAnc.sglRitu)),
        {"frmBugaARSI", "imTAshibaDay", "日当たり施工量", 0.1, 999.9, 1, TV_RATE(BugaRSI.usrAshiba.sglVal2)},

        misc("frmBugaIji", "imtZappi", "工費合計の諸雑費率", TV_RATE(BugaIji.usrZappiIji.sglRitu)),

        misc("frmBugaH", "imTZappi", "吹付枠工諸雑費率", TV_RATE(BugaH.usrSprayFrame.usrZappi.sglRitu)),
        misc("frmBugaH", "imtSetFF", "1日当りの据付基数", TV_LIST(BugaH.usrFitFrame.usrWork.sglList, 0)),
        {"frmBugaH", "imNSekouryouFF", "フィットフレームの日当たり施工量", 0, 999.9, 1, TV_RATE(BugaH.usrFitFrame.sglVal)},
        {"frmBugaH", "imNSekouryoSheetAPL", "透水シート敷設工の日当たり施工量", 0, 999.9, 1,
         TV_RATE(BugaH.usrAnchorPanel.sglVal)},
        {"frmBugaH", "imNSekouryoSetAPL", "アンカーパネル据付工の日当たり施工量", 0, 999.9, 1,
         TV_RATE(BugaH.usrAnchorPanel.sglVal2)},
    };
    return all;
}

#undef TV_RATE
#undef TV_LIST
#undef TV_BASE
#undef TV_LIST_BASE
#undef TV_LIST_RATE

// Box names repeat between editors (imtDigZ stands under five of them), so the editor has to match
// as well. The comparison respects case: imTAshibaZ is found only with its capital T. An unknown
// pair gives nullptr.
const RateBoxLimit* FindRateBox(const QString& editor, const QString& box)
{
    for (const RateBoxLimit& b : AllRateBoxLimits())
        if (editor == QLatin1String(b.editor) && box == QLatin1String(b.box))
            return &b;
    return nullptr;
}

// The wording depends on the decimals: 0.1 to 9.9 with one decimal reads "0.1～9.9（小数点以下 1 桁まで）",
// and 0 to 100 with none reads "0～100 の整数".
QString RangeText(double minimum, double maximum, int decimals)
{
    const QString lowest = grid::numberText(minimum, decimals);
    const QString highest = grid::numberText(maximum, decimals);
    return decimals > 0 ? QStringLiteral("%1～%2（小数点以下 %3 桁まで）").arg(lowest, highest).arg(decimals)
                        : QStringLiteral("%1～%2 の整数").arg(lowest, highest);
}

const std::vector<DeliveredRate>& DeliveredRates()
{
    // The delivered labour-rate file gives these outside the range of the
    // cell that shows them; they load as delivered.
    static const std::vector<DeliveredRate> values = {
        // 頭部処理工 施行能率 of the NM anchor, 700kN以下: 0.08 日/箇所 in a
        // 0.1～9.9 cell.
        {"frmBugaA3", "sprHead", 0, 1, 1, "0.08"},
    };
    return values;
}

namespace {

// Joins one editor's cell map with the range table and appends an entry for each cell whose member
// the block has. The entry keeps a copy of the value and also the pointer into the block, so that
// pointer is good only while the block lives and its arrays are not resized.
template <class Block>
void addCells(std::vector<StoredRateCell>& out, const char* editor, int table, const RateCellMap<Block>& map,
              Block& block)
{
    for (const RateCell<Block>& c : map) {
        float* m = c.member(block);
        // A block with smaller arrays lacks this member; there is no value to judge, so the cell
        // is left out instead of being refused.
        if (!m)
            continue;
        const QByteArray grid = c.grid.toLatin1();
        const RateGridLimits* g = nullptr;
        // The loop does not stop at a match, which changes nothing as long as an editor lists each
        // grid once.
        for (const RateGridLimits& x : AllRateGridLimits())
            if (std::strcmp(x.editor, editor) == 0 && grid == x.grid)
                g = &x;
        const RL* limit = nullptr;
        // kRateLastRow stands in for the sheet's row count, since no sheet is at hand here. A cell
        // that no block covers keeps a null limit and is not checked later: the locked single-pipe
        // cells of the RSI sprDig, column 7, row 2 for example, fall outside both of its blocks.
        if (g)
            for (const RL& l : g->columns)
                if (l.covers(c.col, c.row, kRateLastRow))
                    limit = &l;
        // The grid name is taken from the static table and not from the local byte array, whose
        // text ends with this turn of the loop while the entry lives on. A grid without limits
        // gets an empty name.
        out.push_back({{editor, g ? g->grid : "", table, c.col, c.row, *m}, limit, m});
    }
}

// The table number belongs to the key because several tables are shown in the same grid, so column
// and row alone do not identify a value. The text must be in the form valueText gives.
bool isDelivered(const StoredRate& at, const QString& text)
{
    for (const DeliveredRate& d : DeliveredRates())
        if (std::strcmp(d.editor, at.editor) == 0 && std::strcmp(d.grid, at.grid) == 0 && d.table == at.table
            && d.col == at.col && d.row == at.row && text == QLatin1String(d.text))
            return true;
    return false;
}

QString tableName(const StoredRate& at)
{
    // RateGrid raises an exception for a name it does not know, and cells of unlisted grids carry
    // an empty one. This may therefore be called only for a cell that has a limit, as gridRefusals
    // does.
    QString name = QStringLiteral("「%1」の「%2」").arg(QString::fromUtf8(editorTitle(at.editor)),
                                                     QString::fromUtf8(RateGrid(at.editor, at.grid).title));
    // Table 0 marks a grid that shows a single table and gets no suffix. From 1 on the number is a
    // length class, of the tendon for sprIns and of the drilling for the other grids.
    if (at.table > 0) {
        const bool tendon = std::strcmp(at.grid, "sprIns") == 0;
        name += tendon ? QStringLiteral("（テンドン長の区分 %1）").arg(at.table)
                       : QStringLiteral("（削孔長の区分 %1）").arg(at.table);
    }
    return name;
}

} // namespace

// Gathers the grid values of six editors; the reaction structure is missing because
// reactionRefusals walks its cells itself. The order of the calls is the order in which grid
// refusals appear. The record is not const because the maps hand out writable pointers, though
// nothing is changed here.
std::vector<StoredRateCell> StoredRateCells(typBUGA& r)
{
    std::vector<StoredRateCell> out;
    addCells(out, "frmBugaA1", 0, BugaA1Cells(), r.BugaA1);
    addCells(out, "frmBugaA2", 0, BugaA2Cells(), r.BugaA2);
    // Two pipe kinds with four classes each give eight maps. L goes in as the table number, so
    // that values sharing a grid, column and row can be told apart in a refusal.
    for (int pipe = 0; pipe <= 1; ++pipe)
        for (int L = 1; L <= 4; ++L)
            addCells(out, "frmBugaA2", L, BugaA2ToolWearCells(pipe, L), r.BugaA2);
    // The insertion grid likewise has two tables, numbered 1 and 2.
    for (int t = 1; t <= 2; ++t)
        addCells(out, "frmBugaA2", t, BugaA2InsertCells(t), r.BugaA2);
    addCells(out, "frmBugaA3", 0, BugaA3Cells(), r.BugaA3);
    for (int pipe = 0; pipe <= 1; ++pipe)
        for (int L = 1; L <= 4; ++L)
            addCells(out, "frmBugaA3", L, BugaA3ToolWearCells(pipe, L), r.BugaA3);
    addCells(out, "frmBugaA5", 0, BugaA5Cells(), r.BugaA5);
    addCells(out, "frmBugaARSI", 0, BugaRSICells(), r.BugaRSI);
    addCells(out, "frmBugaIji", 0, BugaIjiCells(), r.BugaIji);
    return out;
}

namespace {

// The value as a refusal shows it (a value that is no finite number too).
QString valueText(float v)
{
    // Infinity and NaN go around SglToText and are written by Qt, so a refusal can still show what
    // was stored.
    return std::isfinite(v) ? basMath::SglToText(v) : QStringLiteral("%1").arg(double(v));
}

// Whether a stored value is taken by a cell or box of the range: the
// undefined value is an empty cell or box, and 0 is what a block holds that
// was never filled in (files of earlier versions and blocks of other editors
// are written with zeros), so neither is refused. The range holds for the
// value as stored; more decimals than the cell shows are judged at the cell's
// decimals, as the editor shows them (the delivered tool-wear and drilling
// tables carry four decimals in cells that show three or two).
bool taken(float v, double minimum, double maximum)
{
    // This has to come before the range test, since many ranges start above zero: a 0 in a cell of
    // 0.01 to 9.99 would otherwise be refused. The exact comparison is intended, as both are fixed
    // marks and not calculated results.
    if (v == kSglUnset || v == 0.0f)
        return true;
    // The value is compared through its text because a Single widened to double is not the decimal
    // number it shows. 0.01 stored as a Single becomes about 0.0099999998, which lies below a
    // minimum of 0.01, while its text "0.01" gives the same double as the limit. Both bounds are
    // inclusive.
    const std::optional<double> n = grid::plainNumber(valueText(v));
    // A text that plainNumber cannot read gives no number and counts as not taken.
    return n && *n >= minimum && *n <= maximum;
}

QString outOfRange(const QString& where, float v, double minimum, double maximum, int decimals)
{
    // The three texts go in with one call, so a percent sign inside one of them is not mistaken
    // for a place marker.
    return QStringLiteral("%1の値「%2」は %3 の範囲にありません。")
        .arg(where, valueText(v), RangeText(minimum, maximum, decimals));
}

// A base is an unsigned whole number, so the callers test the upper end only; the message still
// names the range from 0.
QString baseOutOfRange(const QString& where, uint8_t base)
{
    return QStringLiteral("%1の基準「%2」は %3 の範囲にありません。").arg(where).arg(base).arg(RangeText(0, kBaseLast, 0));
}

QString cellWhere(const char* editor, const QString& table, int row, int col)
{
    // The sentence names the row before the column, the reverse of the column-first order in the
    // cell maps and sheet calls, so keep an eye on the argument order.
    return QStringLiteral("「%1」の「%2」の %3 行 %4 列")
        .arg(QString::fromUtf8(editorTitle(editor)), table)
        .arg(row)
        .arg(col);
}

// Compares each stored grid value with its cell's limit and adds a sentence for each one refused:
// 12.5 in a cell of 0.0 to 9.9 gives one. With firstOnly it stops after the first, although the
// whole list of cells has been collected by then.
void gridRefusals(typBUGA& record, bool firstOnly, QStringList& refusals)
{
    for (const StoredRateCell& c : StoredRateCells(record)) {
        // Without a limit the cell takes no input, so its value is not judged; this test also
        // keeps tableName from being asked for an unlisted grid.
        if (!c.limit)
            continue;
        const RL& l = *c.limit;
        const float v = c.at.value;
        // The delivered exceptions are consulted only for a value that has already failed its
        // range.
        if (taken(v, l.minimum, l.maximum) || isDelivered(c.at, valueText(v)))
            continue;
        refusals << QStringLiteral("%1の %2 行 %3 列の値「%4」は %5 の範囲にありません。")
                        .arg(tableName(c.at))
                        .arg(c.at.row)
                        .arg(c.at.col)
                        .arg(valueText(v), RangeText(l.minimum, l.maximum, l.decimals));
        if (firstOnly)
            return;
    }
}

void boxRefusals(typBUGA& record, bool firstOnly, QStringList& refusals)
{
    // The base is checked before the rate, so one box can add two sentences when all refusals are
    // wanted.
    for (const RateBoxLimit& b : AllRateBoxLimits()) {
        const QString where = QStringLiteral("「%1」の「%2」")
                                  .arg(QString::fromUtf8(editorTitle(b.editor)), QString::fromUtf8(b.title));
        if (b.base) {
            const uint8_t* base = b.base(record);
            // The accessor itself may find no element in a short list, so its result is tested as
            // well as its presence.
            if (base && *base > kBaseLast) {
                refusals << baseOutOfRange(where, *base);
                if (firstOnly)
                    return;
            }
        }
        const float* m = b.member(record);
        // Three cases pass without a refusal: a member the record lacks, a box marked with
        // anyNumber, whose text serves here as a flag, and a value in range, undefined or 0.
        if (!m || b.anyNumber || taken(*m, b.minimum, b.maximum))
            continue;
        refusals << outOfRange(where, *m, b.minimum, b.maximum, b.decimals);
        if (firstOnly)
            return;
    }
}

// The reaction-structure part, cell by cell in the order of its sub-records'
// pages; cells shown locked pass their value through and are not held.
void reactionRefusals(typBUGA& record, bool firstOnly, QStringList& refusals)
{
    // These cells carry minimum, maximum and decimals themselves, so the grid table is not
    // consulted. The kind decides which accessor applies: a base cell is read as a byte, the
    // others as a Single.
    for (const HCell& c : BugaHCells()) {
        const QString where = cellWhere("frmBugaH", BugaHGridTitle(c.grid), c.row, c.col);
        if (c.kind == HCellKind::Base) {
            const uint8_t base = *c.base(record.BugaH);
            if (base <= kBaseLast)
                continue;
            refusals << baseOutOfRange(where, base);
        } else {
            const float* m = c.member(record.BugaH);
            // A locked cell is skipped even when its value lies outside the range, because the
            // user could not correct it in the editor.
            if (!m || c.lockedCell || taken(*m, c.minimum, c.maximum))
                continue;
            refusals << outOfRange(where, *m, c.minimum, c.maximum, c.decimals);
        }
        // Reached only after a refusal was added, since the accepted cases have already gone on to
        // the next cell.
        if (firstOnly)
            return;
    }
}

} // namespace

QStringList StoredRateRefusals(typBUGA& record, bool firstOnly)
{
    QStringList refusals;
    gridRefusals(record, firstOnly, refusals);
    // The helpers return nothing, so the list itself shows whether one was found. Without this
    // stop each of them would add its own first refusal, and firstOnly could give three.
    if (firstOnly && !refusals.isEmpty())
        return refusals;
    boxRefusals(record, firstOnly, refusals);
    if (firstOnly && !refusals.isEmpty())
        return refusals;
    reactionRefusals(record, firstOnly, refusals);
    return refusals;
}

// Gives the first refusal in the order grids, boxes, reaction structure, or a null string when the
// record has none, so callers can test the result with isEmpty.
QString StoredRateRefusal(typBUGA& record)
{
    const QStringList r = StoredRateRefusals(record, true);
    return r.isEmpty() ? QString() : r.first();
}

} // namespace qost::rates
