#pragma once
// What each catalogue access module (tendon master, tendons, names) holds
// between its open and its close: the database opened for exclusive use, the
// current row set and the read-started flag, which makes the first forward
// read after a selection return the row the selection stands on.

#include "platform/db/database.h"

namespace lumo {

struct CatalogTable {
    db::Database database;
    db::Recordset rows;
    bool readStarted = false;

    // Closes the row set and the database; true when the database closed
    // cleanly (also when nothing was open).
    bool close()
    {
        rows = db::Recordset();
        readStarted = false;
        if (!database.isOpen())
            return true;
        return database.close();
    }
};

} // namespace lumo
