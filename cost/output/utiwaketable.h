#pragma once
// What the breakdown window of one summary row shows, without the window: the
// day layout by kind, the column layout, the table of each of the four tabs
// (the item lines of the general line; the class lines of its labour,
// machine-operation and material item) with the amount and basis labels, and
// the text the copy puts on the clipboard.
//
// The table is a sheet of 9 columns and one heading row with 30 rows as
// designed; it grows when a general or item line has more lines, so none is
// lost.

#include "cost/engine/amount.h"

#include "platform/grid/sheetmodel.h"

#include <QString>

#include <cstdint>

namespace qost::utiwake {

inline constexpr int kColumns = 9;
inline constexpr int kDesignRows = 30;
inline constexpr int kTabs = 4;

// The tab captions: "工費内訳", "労務費", "機械運転費", "材料費(損耗費) ".
QString TabCaption(int tab);
// Days are laid out for the cast frame, cross block, flat block and
// continuous slab (kinds 7, 9, 10, 11) when days are wanted.
bool DayLayout(int16_t kind, bool isDayConstruct);

void SetupSheet(grid::SheetModel& sheet);
void LayColumns(grid::SheetModel& sheet, bool dayLayout);

// The labels a fill leaves. kingaku is empty when no row was written (the
// label keeps its text).
struct Labels {
    QString hyoudai;  // the general line's name
    QString kingaku;  // "金額 <amount> 円"
    QString atari;    // "(<quantity> <unit> 当り参考工費)"
};

// Clears the cells and fills tab (0 to 3) for the general line (stage, row).
// False (nothing written) when the general line does not exist.
bool Fill(grid::SheetModel& sheet, const clsAmountCol& lines, int16_t stage, int16_t row, int tab,
          bool isDayConstruct, Labels& labels);

// The copy: the title ("<name> 内訳表"), the tab caption, the basis line, the
// heading line and the rows up to the first one without a name; every cell
// followed by a TAB and every line by a LF. Empty when the estimate has no
// lines.
QString CopyText(const grid::SheetModel& sheet, const clsAmountCol& lines, const QString& hyoudai, int tab,
                 const QString& atari, bool dayLayout);

} // namespace qost::utiwake
