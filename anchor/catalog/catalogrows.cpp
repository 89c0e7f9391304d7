#include "anchor/catalog/catalogrows.h"

#include "anchor/catalog/tmstdb.h"
#include "anchor/entry/anchorstate.h"

namespace lumo::catalog {

bool openCatalog(CatalogTable& t, const QString& fileName, const QString& table)
{
    t.close();
    const QString path = catalogPath(fileName);
    try {
        t.database.open(path, db::Share::Exclusive, db::Creation::MustExist);
    } catch (const db::DbError& e) {
        basDB_TMST::ShowDBError(path, e.number(), e.description());
        t.close();
        return false;
    }
    if (!t.database.tableExists(table)) {
        t.close();
        return false;
    }
    t.readStarted = false;
    return true;
}

namespace {

// Reads one row in either direction. A move that fails is passed over; the
// position before it is restored at the end of the rows, so that repeated
// calls keep answering 2 and the row set stays on its last (first) row.
int16_t readStep(CatalogTable& t, bool forward, const std::function<void()>& copy)
{
    db::Recordset& rs = t.rows;
    if (!rs.isOpen() || (forward ? rs.eof() : rs.bof()))
        return 2;
    db::Bookmark mark = 0;
    bool marked = false;
    try {
        mark = rs.bookmark();
        marked = true;
        if (t.readStarted) {
            if (forward)
                rs.moveNext();
            else
                rs.movePrevious();
        } else {
            t.readStarted = true;
        }
    } catch (const db::DbError&) {
        // Passed over, as the original's moves were.
    }
    if (forward ? rs.eof() : rs.bof()) {
        if (marked) {
            try {
                rs.setBookmark(mark);
            } catch (const db::DbError&) {
            }
        }
        return 2;
    }
    copy();
    return 0;
}

} // namespace

int16_t readNext(CatalogTable& t, const std::function<void()>& copy)
{
    return readStep(t, true, copy);
}

int16_t readPrev(CatalogTable& t, const std::function<void()>& copy)
{
    return readStep(t, false, copy);
}

} // namespace lumo::catalog
