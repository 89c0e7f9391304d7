/*
 * Interprets the text of single sheet cells as flags or numbers, raising an error where a number
 * cannot be read.
 */
#include "grid/sheetvalues.h"

#include "common/vb/vberror.h"
#include "common/vb/vbnum.h"

namespace grid {

bool markValue(const SheetModel& sheet, int col, int row)
{
    const QString v = sheet.text(col, row);
    // The comparison is exact, so "00" or a single space counts as set.
    return !(v.isEmpty() || v == QStringLiteral("0"));
}

double numberValue(const SheetModel& sheet, int col, int row)
{
    const QString v = sheet.text(col, row);
    // Decided before the numeric test, so an empty cell never raises.
    if (v.isEmpty())
        return 0;
    if (!vb::IsNumeric(v))
        throw vb::VbError(int32_t(vb::ErrNo::TypeMismatch),
                          vb::VbError::standardText(int32_t(vb::ErrNo::TypeMismatch)),
                          QStringLiteral("%1行%2列").arg(row).arg(col));
    return vb::CDblText(v);
}

} // namespace grid
