#pragma once
// What the summary window of an estimate shows, without the window: the work
// title and the source of the labour rates by estimate kind, the red note,
// the basis text, the column layout with and without days, the table of one
// stage (or of all stages, stage 0), the rule that lets a row open its
// breakdown, the check of the stage box and the text the copy puts on the
// clipboard. The window (frmSoukatu) only moves these into its controls.
//
// The table is a sheet of 11 columns and two heading rows; column 1
// ("印刷") is hidden and never written.

#include "cost/engine/amount.h"

#include "platform/grid/sheetmodel.h"

#include <QString>

#include <cstdint>

namespace qost::soukatu {

inline constexpr int kColumns = 11;
// The text of a day value that the line does not support (-1).
QString NoDaysText();

// lbl: the work title of the kind; lblBugaRef: where the rates come from
// (assembleType is the library's last assembly type, read for kind 1).
QString Title(int16_t kind);
QString BugaRef(int16_t kind, int16_t assembleType);
// The red note (LblNMMessage); empty when it stays hidden.
QString Note(int16_t kind, bool isDayConstruct, bool isIsetu, bool isAshiba);
// The day columns are shown: days wanted, kind neither 3 nor 28.
bool ShowsDays(bool isDayConstruct, int16_t kind);
// The copy holds the day columns and the rate line: days wanted, kind not 28.
bool CopiesDays(bool isDayConstruct, int16_t kind);

// "(アンカー1本", "(施工延長10.0m" or "(1断面" by bytUnit; with bytUnit 2 the
// single-stage views read "(アンカー1本".
QString BasisText(uint8_t bytUnit, bool allStages);
// lblAtari1: the basis text, a blank and "当り参考工費)".
QString AtariText(const QString& basis);
// lblExchangeRate: "暦日換算率： " and the rate as "0.000"; the label part
// alone when the rate could not be derived (no working days).
QString ExchangeRateText(float rate);

// The columns and both heading rows, as designed.
void SetupSheet(grid::SheetModel& sheet);
// Widths and hidden day columns (8 to 10) of the layout with or without days.
void LayColumns(grid::SheetModel& sheet, bool days);
// Rows 1 .. GeneCount of the stage (0: the all-stage totals), columns 2 to
// 11; the day columns are written when writeDays, else left empty. A general
// line missing for a row leaves that row empty.
void Fill(grid::SheetModel& sheet, const clsAmountCol& lines, int16_t stage, bool writeDays);

// The row check of a single-stage view: "内訳表" opens the row's breakdown
// when the row is not one of the last two of the stage and its general line
// has item lines.
bool BreakdownOpens(const clsAmountCol& lines, int16_t stage, int row);

// The arrows beside the stage box for the stage it shows.
struct Arrows {
    bool prev = false; // "＜"
    bool next = false; // "＞"
};
Arrows ArrowsFor(int16_t shown, int16_t stageCount);

// Leaving the stage box (or Enter in it): the entry is checked as 段数 of 1 to
// the stage count, whole numbers; a refused entry shows the "入力エラー" box and
// the box goes back to the current stage.
struct StageEntry {
    bool refused = false;
    int16_t stage = 0;   // the current stage afterwards
    QString boxText;     // what the box shows afterwards
    bool refill = false; // the stage changed: the table is filled again
    Arrows arrows;
};
StageEntry CheckStageEntry(const QString& entry, int16_t stageCount, int16_t currentStage);

// The copy: title line, basis line, heading line(s), one line per row of the
// stage, and with the day part the rate line (without a line end). Every
// cell is followed by a TAB, every line but the rate line by a LF. Empty
// when the estimate has no lines.
struct CopyInputs {
    QString title;         // lbl
    int16_t stage = 0;     // 0 all stages
    int16_t stageCount = 0;
    QString atari;         // lblAtari1
    bool days = false;     // CopiesDays
    float exchangeRate = 0;
};
QString CopyText(const grid::SheetModel& sheet, const clsAmountCol& lines, const CopyInputs& in);

} // namespace qost::soukatu
