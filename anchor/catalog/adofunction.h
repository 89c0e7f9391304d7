#pragma once
// Connections and row sets of the method database dbAncKensaku.mdb (and the
// rebuild's reading of dbTMST.mdb). A connection is a db::Database opened for
// shared use; a query leaves its rows in a db::Recordset standing on the first
// row. Failures of open and statements are raised as db::DbError to the
// caller, as the original raised them; nothing here shows a message.
//
// Statements take their values as bound parameters: SQL text is always this
// library's own constant text.

#include "platform/db/database.h"

#include <QString>
#include <QVariantList>

#include <cstdint>

namespace lumo::ADOFunction {

// Opens path for shared use (closing what cn held). Throws db::DbError.
void OpenConnection(db::Database& cn, const QString& path);
// Runs one statement: a SELECT leaves its rows in rs (on the first row), any
// other statement leaves rs closed. Throws db::DbError.
void ExecuteSQL(db::Database& cn, db::Recordset& rs, const QString& sql, const QVariantList& params = {});
void CloseConnection(db::Database& cn);
// Closes rs when it is open; errors while closing are ignored.
void CloseRecordset(db::Recordset& rs);
// Moves on unless at the end; true while a row remains.
bool MoveNextRecord(db::Recordset& rs);
// A table of that name exists; false on any error.
bool TableExists(db::Database& cn, const QString& name);
// Counts the rows from the first; rs is left at its end.
int32_t CountRecords(db::Recordset& rs);

// Runs the statements of one change together: begins a transaction unless one
// is already running (then the outer one decides), rolls back on destruction
// unless committed.
class ChangeScope {
public:
    explicit ChangeScope(db::Database& cn);
    ~ChangeScope();
    ChangeScope(const ChangeScope&) = delete;
    ChangeScope& operator=(const ChangeScope&) = delete;
    void commit();

private:
    db::Database& cn_;
    bool own_ = false;
    bool done_ = false;
};

} // namespace lumo::ADOFunction
