#pragma once
// Inside of the database layer: one SQLite connection with its cache of
// prepared statements, and the lease through which code uses a statement.
// Nothing outside platform/db includes this header.

#include "platform/db/database.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class Connection {
public:
    Connection() = default;
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* handle = nullptr;
    QString path;
    // Bumped on close, so a lease taken before knows its statement is gone.
    uint64_t generation = 0;
    int32_t lastNumber = 0;
    QString lastText;

    bool isOpen() const { return handle != nullptr; }
    void requireOpen();
    // Finalizes every statement and closes the handle; false on an error.
    bool close();

    // Records the error as the last one and throws it.
    [[noreturn]] void raise(int32_t number, const QString& text);
    [[noreturn]] void raise(DbErrNo number, const QString& text)
    {
        raise(static_cast<int32_t>(number), text);
    }
    // Raises the error SQLite reported for result code rc.
    [[noreturn]] void raiseSqlite(int rc);

    // A prepared statement for sql, from the cache or freshly prepared.
    sqlite3_stmt* acquire(const QString& sql);
    // Gives a statement back (reset, bindings cleared) for the next user.
    void release(const QString& sql, sqlite3_stmt* statement, uint64_t takenInGeneration);

    // Runs one statement with no parameters and no rows (pragmas, BEGIN, ...).
    void run(const QString& sql);

private:
    QHash<QString, sqlite3_stmt*> idle_;
    QSet<sqlite3_stmt*> leased_;
};

// The Japanese description of an SQLite result code and message.
QString describeSqliteError(int extendedCode, const QString& message);

// One use of a prepared statement: bind, step, read columns; the statement
// goes back to the cache when the lease ends.
class Statement {
public:
    Statement(std::shared_ptr<Connection> connection, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Binds params to ?1.. in order; their number must match the statement's.
    void bind(const QVariantList& params);
    // True when a row is ready, false when the statement is done.
    bool step();
    int columnCount() const;
    QString columnName(int index) const;
    QVariant column(int index) const;
    int64_t columnInt64(int index) const;
    // False once the database was closed under the lease.
    bool alive() const;
    void release();
    Connection& connection() { return *c_; }

private:
    std::shared_ptr<Connection> c_;
    QString sql_;
    sqlite3_stmt* st_ = nullptr;
    uint64_t generation_ = 0;
};

// Runs sql with params to its end; returns the number of rows changed.
int runStatement(const std::shared_ptr<Connection>& connection, const QString& sql,
                 const QVariantList& params);

// "name" with inner quotes doubled, after checking isValidIdentifier().
QString quoteIdentifier(Connection& connection, const QString& name);

} // namespace db
