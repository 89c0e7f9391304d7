#pragma once
// The main program's own thin access to the catalogue databases (dbTMST.mdb,
// dbTENDON.mdb, dbNAME.mdb, dbAncKensaku.mdb): open a connection to one file,
// run one SQL statement on it, close. The quantity take-off and the tendon
// choice of the exchange server read the catalogues through it, and the
// start-up upgrades of the user's catalogue copies (catalogupgrade.h) write
// through it.
//
// Callers keep the connection and the row set in variables of their own and
// pass them by reference. An empty pointer is "no connection" / "no row set":
// every operation that closes or fails leaves the pointer empty.
//
// A connection is opened for shared use, so the anchor library may open a
// second connection to the same file (its version query) while this one is
// open.

#include "platform/db/database.h"

#include <QString>
#include <QVariantList>

#include <memory>

namespace tervan::prj::basDB {

using DbConnection = std::unique_ptr<db::Database>;
using DbRecordset = std::unique_ptr<db::Recordset>;

// The text that follows the database's own description of the error in the
// connection failure message.
QString connectFailedText();

// Opens a new connection to the database file at path (closing what cn held).
// True when open. On any error shows the database's description of the error
// followed by connectFailedText() (OK only, the program's title), leaves cn
// empty and returns false.
bool OpenConnection(DbConnection& cn, const QString& path);

// True at once when cn is set and open, whatever path says; otherwise the
// result of OpenConnection(cn, path).
bool ConnectDatabase(DbConnection& cn, const QString& path);

// Runs one statement on cn with its values as bound parameters (SQL text is
// always the caller's own constant text). A SELECT leaves its rows in rs,
// standing on the first row; any other statement (UPDATE, INSERT, DELETE)
// runs to its end and leaves rs empty. Errors are not caught: db::DbError
// reaches the caller (also when cn is empty or closed).
void OpenRecordset(DbConnection& cn, DbRecordset& rs, const QString& sql, const QVariantList& params = {});

// Closes rs when it is set and open and empties it; never fails.
void CloseRecordset(DbRecordset& rs);

// Closes cn when it is set and open and empties it; never fails.
void CloseConnection(DbConnection& cn);

} // namespace tervan::prj::basDB
