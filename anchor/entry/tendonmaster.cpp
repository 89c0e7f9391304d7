#include "anchor/entry/tendonmaster.h"

#include "anchor/catalog/tmstdb.h"
#include "anchor/entry/anchorstate.h"
#include "common/vb/vberror.h"

#include <vector>

namespace lumo::basAnchor {

namespace {

// The per-standard working values of one cache position, as a fresh load
// leaves them.
void resetRow(TmstCacheRow& row)
{
    row.selected.fill(0);
    for (auto& unit : row.sngStaStrsAdh)
        unit.fill(0);
    row.detail.fill(emptyDetailItem());
    row.teityakuType.fill(-1);
    row.liftoffIndex.fill(-1);
    row.fixingIndex.fill(-1);
}

} // namespace

void ResetCacheRows()
{
    for (TmstCacheRow& row : state().usrTmstRow)
        resetRow(row);
}

bool LoadTendonMaster()
{
    AnchorState& s = state();
    if (!basDB_TMST::OpenTmstDB())
        return false;

    // The rows are read into a new cache, which replaces the library's only
    // when the whole table was read: a failed load leaves the cache, its row
    // count and the material rows as they were, in agreement.
    bool ok = false;
    const int16_t n = basDB_TMST::SelectTmst(0, 0, 999, 999);
    if (n > 0) {
        std::vector<TmstCacheRow> rows(static_cast<size_t>(n) + 30);
        std::vector<int16_t> materialRows(static_cast<size_t>(n) + 30, 0);
        for (TmstCacheRow& row : rows)
            resetRow(row);

        int16_t read = 0;
        int16_t materials = 0;
        ok = true;
        try {
            for (int16_t pos = 0; pos < n; ++pos) {
                typTMSTINF rec;
                const int16_t r = basDB_TMST::ReadNextTmst(rec);
                if (r == 2)
                    break; // the table ended early: what was read is the cache
                if (r != 0) {
                    ok = false;
                    break;
                }
                rows[static_cast<size_t>(pos)].master = rec;
                if (rec.intMeCode == 0)
                    materialRows[static_cast<size_t>(materials++)] = pos;
                read = pos + 1;
            }
        } catch (const vb::VbError& e) {
            // A value that cannot be read (a damaged row) fails the load.
            basDB_TMST::ShowDBError(QStringLiteral("dbTMST.mdb"), e.number(), e.description());
            ok = false;
        }
        if (ok) {
            s.usrTmstRow = std::move(rows);
            s.intZairyouRow = std::move(materialRows);
            s.intTmstRowCount = read;
            s.intZairyouCount = materials;
        }
    }
    basDB_TMST::CloseTmstDB();
    return ok;
}

} // namespace lumo::basAnchor
