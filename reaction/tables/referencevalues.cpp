/*
 * Picks values out of a reference sheet for the input form without changing the sheet. Where a
 * number is wanted, a cell without one yields 0. CheckUnitSystem is independent of the sheet and
 * compares against the shared module state.
 */
#include "reaction/tables/referencevalues.h"

#include "reaction/state/modulestate.h"

#include "platform/msg/messagebox.h"

namespace kovo {

namespace basKikaku {

bool SteelReference(const grid::SheetModel& sheet, int col, float& sa, float& ta)
{
    // On refusal sa and ta keep what the caller had in them.
    if (col != 1 && col != 2)
        return false;
    sa = float(sheet.number(col, 1).value_or(0));
    ta = float(sheet.number(col, 2).value_or(0));
    return true;
}

double GroundReference(const grid::SheetModel& sheet, int col, int row)
{
    // The guide columns hold texts, not bearing values: their row's normal
    // value is the one meant.
    const int from = (col == 1 || col == 2) ? col : 1;
    return sheet.number(from, row).value_or(0);
}

QStringList ConcreteReference(const grid::SheetModel& sheet, int row, int16_t unitFlag)
{
    if (row < 1 || row > sheet.rowCount())
        return {};
    QStringList values;
    // Blocks are seven columns wide: flag 0 reads columns 1 to 6, flag 1 reads 8 to 13, and the
    // seventh is passed over.
    const int first = 7 * unitFlag + 1;
    for (int c = first; c < first + 6; ++c)
        values << sheet.text(c, row);
    return values;
}

double BoxOutReference(const grid::SheetModel& sheet, int row)
{
    return sheet.number(3, row).value_or(0);
}

} // namespace basKikaku

namespace mSubHanryoku {

bool CheckUnitSystem(int16_t tableUnit)
{
    if (tableUnit == state().SIunit)
        return true;
    msg::MsgBox(QStringLiteral("代入する数値の単位系が違います。"), msg::vbOKOnly, QStringLiteral("TERVANwin"));
    return false;
}

} // namespace mSubHanryoku

} // namespace kovo
