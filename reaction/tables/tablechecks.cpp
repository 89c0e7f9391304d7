/*
 * Decides whether edited table rows are acceptable and supplies the refusal texts. The checks only
 * read the sheet; AppendSectionRow alone changes it and does not check its values itself.
 */
#include "reaction/tables/tablechecks.h"

#include "common/vb/vbnum.h"

namespace kovo {

namespace basKikaku {

bool AllCellsPositive(const grid::SheetModel& sheet, int lastCol)
{
    // A cell without a number counts as 0 and fails; a sheet without rows passes.
    for (int r = 1; r <= sheet.rowCount(); ++r)
        for (int c = 1; c <= lastCol; ++c)
            if (!(sheet.number(c, r).value_or(0) > 0))
                return false;
    return true;
}

int FirstMissingValue(const std::vector<std::optional<double>>& values)
{
    for (std::size_t i = 0; i < values.size(); ++i)
        if (!values[i] || *values[i] == 0)
            return int(i);
    return -1;
}

void AppendSectionRow(grid::SheetModel& sheet, const std::vector<double>& values)
{
    // The sheet is lengthened first so that the new row exists when its cells are written;
    // values[0] lands in column 2.
    const int row = sheet.rowCount() + 1;
    sheet.setRowCount(row);
    for (std::size_t i = 0; i < values.size(); ++i)
        sheet.setText(int(i) + 2, row, vb::CStr(values[i]));
}

bool MayDeleteRow(const grid::SheetModel& sheet, int minimumRows)
{
    return sheet.rowCount() > minimumRows && sheet.activeRow() >= 1 && sheet.activeRow() <= sheet.rowCount();
}

QString DeleteRefusedMessage(int minimumRows)
{
    return QStringLiteral("登録データは") + QString::number(minimumRows) + QStringLiteral("以上、必要です");
}

int16_t CheckShikiita(const grid::SheetModel& sheet, int rows)
{
    // The first gap in row order decides: an empty side in row 1 is reported before an empty name
    // in row 2.
    for (int r = 1; r <= rows; ++r) {
        if (sheet.text(1, r).isEmpty())
            return 1;
        if (sheet.text(2, r).isEmpty())
            return 2;
    }
    return 0;
}

QString ShikiitaMessage(int16_t result)
{
    if (result == 1)
        return QStringLiteral("下部敷板の呼び名が未入力です。");
    if (result == 2)
        return QStringLiteral("下部敷板の辺長が未入力です。");
    return {};
}

} // namespace basKikaku

} // namespace kovo
