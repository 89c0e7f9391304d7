#include "anchor/entry/tendonmaster.h"

#include "anchor/catalog/tmstdb.h"
#include "anchor/entry/anchorstate.h"
#include "common/vb/vberror.h"

namespace lumo::basAnchor {

void ResetCacheRows()
{
    for (TmstCacheRow& row : state().usrTmstRow) {
        row.selected.fill(0);
        for (auto& unit : row.sngStaStrsAdh)
            unit.fill(0);
        row.detail.fill(emptyDetailItem());
        row.teityakuType.fill(-1);
        row.liftoffIndex.fill(-1);
        row.fixingIndex.fill(-1);
    }
}

bool LoadTendonMaster()
{
    AnchorState& s = state();
    if (!basDB_TMST::OpenTmstDB())
        return false;

    bool ok = false;
    const int16_t n = basDB_TMST::SelectTmst(0, 0, 999, 999);
    if (n > 0) {
        s.usrTmstRow.assign(static_cast<size_t>(n) + 30, TmstCacheRow{});
        s.intZairyouRow.assign(static_cast<size_t>(n) + 30, 0);
        ResetCacheRows();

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
                s.usrTmstRow[static_cast<size_t>(pos)].master = rec;
                if (rec.intMeCode == 0)
                    s.intZairyouRow[static_cast<size_t>(materials++)] = pos;
                read = pos + 1;
            }
        } catch (const vb::VbError& e) {
            // A value that cannot be read (a damaged row) fails the load.
            basDB_TMST::ShowDBError(QStringLiteral("dbTMST.mdb"), e.number(), e.description());
            ok = false;
        }
        if (ok) {
            s.intTmstRowCount = read;
            s.intZairyouCount = materials;
        }
    }
    basDB_TMST::CloseTmstDB();
    return ok;
}

} // namespace lumo::basAnchor
