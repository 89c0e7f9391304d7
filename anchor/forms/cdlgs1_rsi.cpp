/*
 * Fills a detail table with the injection-pipe values of each tendon row and takes edited cells
 * back into the work rows. The constructor lists the rows, sets headings and ranges and then
 * writes the values. takeCell moves a single cell into its work row, and takeBack copies the
 * finished group from one tendon record to another.
 */
#include "anchor/forms/cdlgs1_rsi.h"

#include "anchor/catalog/catalogranges.h"
#include "anchor/entry/anchorhelpers.h"
#include "anchor/forms/formregistry.h"
#include "platform/grid/gridlimits.h"

#include <utility>

namespace lumo {

namespace {

// A number column of the sheet with its catalogue column's range.
grid::ColumnLimit declaredColumn(int col, catalog::NumberColumn column)
{
    // Both the declared grid limits and the constructor read this catalogue entry, so a changed
    // range reaches both.
    const catalog::NumberField& f = catalog::numberField(column);
    return grid::ColumnLimit::number(col, col, f.minimum, f.maximum, catalog::decimalsOf(f));
}

} // namespace

// Inner diameter dt and sleeve length of the injection pipe, mm.
TV_GRID_LIMITS(rsiPipeGrid, "cdlgS1_RSI", "vaSpread1",
               {declaredColumn(2, catalog::NumberColumn::PipeInnerDiameter),
                declaredColumn(3, catalog::NumberColumn::PipeSleeveLength)});

cdlgS1_RSI::cdlgS1_RSI(QWidget* owner, bool showLength)
    : TendonDetailTable(owner, QStringLiteral("cdlgS1_RSI"), QStringLiteral("vaSpread1"), 3)
{
    setWindowTitle(QStringLiteral("インジェクションパイプ詳細"));
    listRows();
    sheet_.setText(1, 0, QStringLiteral("呼び名"));
    sheet_.setText(2, 0, QStringLiteral("ｲﾝｼﾞｪｸｼｮﾝ\nﾊﾟｲﾌﾟ内径\rdt(mm)"));
    sheet_.setText(3, 0, QStringLiteral("ﾏﾝｼｮﾝ長\n(mm)"));
    sheet_.setRowHeight(0, 40);
    sheet_.setColumnWidth(1, 12);
    sheet_.setColumnWidth(2, 12);
    sheet_.setColumnWidth(3, 12);
    // The column is hidden rather than left out: it is still given its range and values, and the
    // column numbers in takeCell hold for both views.
    sheet_.setColumnHidden(3, !showLength);
    for (const auto& [col, column] : {std::pair{2, catalog::NumberColumn::PipeInnerDiameter},
                                      std::pair{3, catalog::NumberColumn::PipeSleeveLength}}) {
        const catalog::NumberField& f = catalog::numberField(column);
        numberColumn(col, catalog::decimalsOf(f), f.minimum, f.maximum);
    }
    for (int r = 1; r <= rowCount(); ++r) {
        sheet_.setText(2, r, cellText(work(r).TD_RSI.TD_RSI_dt, 1));
        sheet_.setText(3, r, cellText(work(r).TD_RSI.TD_RSI_Mansyon, 1));
    }
    place({});
}

void cdlgS1_RSI::ShowForm(QWidget* owner, bool showLength)
{
    cdlgS1_RSI dlg(owner, showLength);
    ui::showModal(dlg, formRegistry());
}

// Column 1 holds the call name and falls through without a change.
void cdlgS1_RSI::takeCell(int col, int r)
{
    typTENDONRSI& rsi = work(r).TD_RSI;
    if (col == 2)
        rsi.TD_RSI_dt = basAnchor::ValSng(sheet_.text(col, r));
    else if (col == 3)
        rsi.TD_RSI_Mansyon = basAnchor::ValSng(sheet_.text(col, r));
}

// Copies the whole group; with column 3 hidden, the length in it is the one the work row already
// had.
void cdlgS1_RSI::takeBack(const typTENDON& from, typTENDON& to) const
{
    to.TD_RSI = from.TD_RSI;
}

} // namespace lumo
