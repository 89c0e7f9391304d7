/*
 * Carries the maintenance settings between the cost-choices record and the cells of the grid.
 * CellText and ReadCell mirror each other: a field's marker shows as an empty cell, and an empty
 * cell is stored as the marker. Neither asks IsLocked, so the caller has to apply the locks.
 */
#include "cost/conditions/ijikanrisettings.h"

#include "cost/conditions/joukenrules.h"
#include "cost/records/condchoice.h"
#include "cost/records/costmarkers.h"

#include "common/vb/vbnum.h"

namespace qost::ijikanri {

namespace {

constexpr int32_t kLongUnset = INT32_MIN; // construction length not entered

QString countText(int16_t v)
{
    return v == kCountUnset ? QString() : vb::CStr(int32_t(v));
}

QString rituText(double v)
{
    return v == kDblUnset ? QString() : vb::CStr(v);
}

} // namespace

void SetDefaults(typCOND_CHOICE& c)
{
    // The defaults are filled into a scratch record, so that only the maintenance fields reach c
    // and its other choices keep their values.
    typCOND_CHOICE defaults;
    FillDefaultCondChoice(defaults, false);
    jouken::CopyMaintenance(defaults, c);
}

bool IsLocked(int col, int row, int16_t liftoffMethod, int16_t fixMethod)
{
    const int16_t method = col == 1 ? liftoffMethod : fixMethod;
    switch (row) {
    case RowRitu: return method != 0;
    case RowHonsu: return method == 0;
    // One work priced by count is enough to open the length: methods 0 and 1 leave it editable in
    // column 1.
    case RowEntyou: return col != 1 || (liftoffMethod == 0 && fixMethod == 0);
    default: return false;
    }
}

QString CellText(const typCOND_CHOICE& c, int col, int row)
{
    const bool lift = col == 1;
    switch (row) {
    case RowRitu: return rituText(lift ? c.LiftoffRitu : c.FixRitu);
    case RowHonsu: return countText(lift ? c.LiftoffHonsu : c.FixHonsu);
    case RowEntyou:
        return lift && c.SekouEntyou != kLongUnset ? vb::CStr(c.SekouEntyou) : QString();
    case RowCount: return countText(lift ? c.LiftoffCount : c.FixCount);
    default: return QString();
    }
}

void ReadCell(typCOND_CHOICE& c, int col, int row, const QString& text)
{
    const bool lift = col == 1;
    // Blanks alone count as empty, whereas a typed 0 is stored as 0.
    const bool empty = text.trimmed().isEmpty();
    const double v = empty ? 0 : vb::Val(text);
    switch (row) {
    case RowRitu:
        (lift ? c.LiftoffRitu : c.FixRitu) = empty ? kDblUnset : v;
        break;
    case RowHonsu:
        (lift ? c.LiftoffHonsu : c.FixHonsu) = empty ? kCountUnset : vb::CInt(v);
        break;
    case RowEntyou:
        // Both works share one length, so text from column 2 must not overwrite it.
        if (lift)
            c.SekouEntyou = empty ? kLongUnset : vb::CLng(v);
        break;
    case RowCount:
        (lift ? c.LiftoffCount : c.FixCount) = empty ? kCountUnset : vb::CInt(v);
        break;
    default: break;
    }
}

} // namespace qost::ijikanri
