#include "cost/rates/ratelimits.h"

#include "cost/engine/basmath.h"
#include "cost/rates/bugaa1cells.h"
#include "cost/rates/bugaa2cells.h"
#include "cost/rates/bugaa3cells.h"
#include "cost/rates/bugaa5cells.h"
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
    static const struct {
        const char* editor;
        const char* title;
    } titles[] = {{"frmBugaA1", "アンカー工(国土交通省)"},
                  {"frmBugaA2", "アンカー工(日本アンカー協会)"},
                  {"frmBugaA3", "アンカー工(NMグラウンド アンカー)"},
                  {"frmBugaA5", "アンカー工(SSL,QSAアンカー)"},
                  {"frmBugaARSI", "アンカー工(RSIグラウンドアンカー工)"},
                  {"frmBugaIji", "日本アンカー協会　維持管理編"}};
    for (const auto& t : titles)
        if (std::strcmp(t.editor, editor) == 0)
            return t.title;
    return editor;
}

} // namespace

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

const RateGridLimits& RateGrid(const char* editor, const char* grid)
{
    for (const RateGridLimits& g : AllRateGridLimits())
        if (std::strcmp(g.editor, editor) == 0 && std::strcmp(g.grid, grid) == 0)
            return g;
    throw std::out_of_range(std::string("no limits for ") + editor + "." + grid);
}

const RateGridLimits* FindRateGrid(const QString& editor, const QString& grid)
{
    for (const RateGridLimits& g : AllRateGridLimits())
        if (editor == QLatin1String(g.editor) && grid == QLatin1String(g.grid))
            return &g;
    return nullptr;
}

const std::vector<grid::ColumnLimit>& RateGridColumns(const char* editor, const char* grid)
{
    return RateGrid(editor, grid).columns;
}

void ApplyRateGridLimits(grid::SheetModel& sheet, const QString& editor, const QString& gridName)
{
    const RateGridLimits* g = FindRateGrid(editor, gridName);
    if (!g)
        return;
    for (const RL& c : g->columns) {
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

template <class Block>
void addCells(std::vector<StoredRateCell>& out, const char* editor, int table, const RateCellMap<Block>& map,
              Block& block)
{
    for (const RateCell<Block>& c : map) {
        float* m = c.member(block);
        if (!m)
            continue;
        const QByteArray grid = c.grid.toLatin1();
        const RateGridLimits* g = nullptr;
        for (const RateGridLimits& x : AllRateGridLimits())
            if (std::strcmp(x.editor, editor) == 0 && grid == x.grid)
                g = &x;
        const RL* limit = nullptr;
        if (g)
            for (const RL& l : g->columns)
                if (l.covers(c.col, c.row, kRateLastRow))
                    limit = &l;
        out.push_back({{editor, g ? g->grid : "", table, c.col, c.row, *m}, limit, m});
    }
}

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
    QString name = QStringLiteral("「%1」の「%2」").arg(QString::fromUtf8(editorTitle(at.editor)),
                                                     QString::fromUtf8(RateGrid(at.editor, at.grid).title));
    if (at.table > 0) {
        const bool tendon = std::strcmp(at.grid, "sprIns") == 0;
        name += tendon ? QStringLiteral("（テンドン長の区分 %1）").arg(at.table)
                       : QStringLiteral("（削孔長の区分 %1）").arg(at.table);
    }
    return name;
}

} // namespace

std::vector<StoredRateCell> StoredRateCells(typBUGA& r)
{
    std::vector<StoredRateCell> out;
    addCells(out, "frmBugaA1", 0, BugaA1Cells(), r.BugaA1);
    addCells(out, "frmBugaA2", 0, BugaA2Cells(), r.BugaA2);
    for (int pipe = 0; pipe <= 1; ++pipe)
        for (int L = 1; L <= 4; ++L)
            addCells(out, "frmBugaA2", L, BugaA2ToolWearCells(pipe, L), r.BugaA2);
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

QStringList StoredRateRefusals(typBUGA& record, bool firstOnly)
{
    QStringList refusals;
    for (const StoredRateCell& c : StoredRateCells(record)) {
        // The undefined value is an empty cell; 0 is what a block holds that
        // was never filled in (files of earlier versions and blocks of
        // other editors are written with zeros), so neither is refused.
        if (!c.limit || c.at.value == kSglUnset || c.at.value == 0.0f)
            continue;
        const RL& l = *c.limit;
        const float v = c.at.value;
        const QString text = std::isfinite(v) ? basMath::SglToText(v) : QStringLiteral("%1").arg(double(v));
        const std::optional<double> n = grid::plainNumber(text);
        // The range holds for the value as stored. More decimals than the
        // cell shows are judged at the cell's decimals, as the editor shows
        // them: the delivered tool-wear and drilling tables carry four
        // decimals in cells that show three or two.
        const bool fits = n && *n >= l.minimum && *n <= l.maximum;
        if (fits || isDelivered(c.at, text))
            continue;
        const QString lowest = grid::numberText(l.minimum, l.decimals);
        const QString highest = grid::numberText(l.maximum, l.decimals);
        const QString range = l.decimals > 0
                                  ? QStringLiteral("%1～%2（小数点以下 %3 桁まで）").arg(lowest, highest).arg(l.decimals)
                                  : QStringLiteral("%1～%2 の整数").arg(lowest, highest);
        refusals << QStringLiteral("%1の %2 行 %3 列の値「%4」は %5 の範囲にありません。")
                        .arg(tableName(c.at))
                        .arg(c.at.row)
                        .arg(c.at.col)
                        .arg(text, range);
        if (firstOnly)
            break;
    }
    return refusals;
}

QString StoredRateRefusal(typBUGA& record)
{
    const QStringList r = StoredRateRefusals(record, true);
    return r.isEmpty() ? QString() : r.first();
}

} // namespace qost::rates
