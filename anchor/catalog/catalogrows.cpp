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

// Reads one row in either direction. At the end of the rows the position
// before the move is restored, so that repeated calls keep answering 2 and the
// row set stays on its last (first) row. A move that fails counts as the end:
// reading the same row again would never let the caller's loop finish.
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
    } catch (const db::DbError&) {
    }
    bool moved = true;
    try {
        if (t.readStarted) {
            if (forward)
                rs.moveNext();
            else
                rs.movePrevious();
        } else {
            t.readStarted = true;
        }
    } catch (const db::DbError&) {
        moved = false;
    }
    if (!moved || (forward ? rs.eof() : rs.bof())) {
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
