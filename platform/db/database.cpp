// Opening and closing a catalogue file, single statements and transactions.

#include "platform/db/connection.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace db {

namespace {

// How long a statement waits for another connection to let go of the file
// before it fails as "in use".
constexpr int kBusyTimeoutMs = 250;

} // namespace

Database::Database() = default;

Database::~Database()
{
    close();
}

Database::Database(Database&& other) noexcept : c_(std::move(other.c_)) {}

Database& Database::operator=(Database&& other) noexcept
{
    if (this != &other) {
        close();
        c_ = std::move(other.c_);
    }
    return *this;
}

void Database::open(const QString& path, Share share, Creation creation)
{
    close();
    c_ = std::make_shared<Connection>();
    Connection& c = *c_;
    // An absolute path: SQLite never takes it for a URI or a special name.
    const QFileInfo info(path);
    c.path = info.absoluteFilePath();

    if (creation == Creation::MustExist && !info.isFile())
        c.raise(SQLITE_CANTOPEN, QStringLiteral("データベース ファイルが見つかりません。"));
    // SQLite takes an empty file for a new database and would write one into
    // it. A file that must exist is expected to hold a database already: an
    // empty one (cut short by a crash or a full disk) is damaged, and is left
    // as it is for the user to restore.
    if (creation == Creation::MustExist && info.size() == 0)
        c.raise(SQLITE_NOTADB, describeSqliteError(SQLITE_NOTADB, QString()));

    int flags = SQLITE_OPEN_READWRITE;
    if (creation == Creation::CreateIfMissing)
        flags |= SQLITE_OPEN_CREATE;
    sqlite3* h = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(c.path).constData(), &h, flags, nullptr);
    if (rc != SQLITE_OK) {
        const int ext = h ? sqlite3_extended_errcode(h) : rc;
        const QString message = QString::fromUtf8(h ? sqlite3_errmsg(h) : sqlite3_errstr(rc));
        sqlite3_close(h);
        c.raise(ext, describeSqliteError(ext, message));
    }
    c.handle = h;
    sqlite3_extended_result_codes(h, 1);
    sqlite3_busy_timeout(h, kBusyTimeoutMs);

    try {
        if (share == Share::Exclusive)
            c.run(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
        // Reading the schema tells a database from any other file now, not
        // at the first statement.
        c.run(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        if (share == Share::Exclusive) {
            // Takes the write lock, which the exclusive locking mode then keeps
            // until close: no other connection reads or writes meanwhile.
            c.run(QStringLiteral("BEGIN EXCLUSIVE"));
            c.run(QStringLiteral("COMMIT"));
        }
    } catch (const DbError&) {
        const int32_t number = c.lastNumber;
        const QString text = c.lastText;
        c.close();
        c.lastNumber = number;
        c.lastText = text;
        throw;
    }
}

bool Database::isOpen() const
{
    return c_ && c_->isOpen();
}

QString Database::path() const
{
    return c_ ? c_->path : QString();
}

bool Database::close()
{
    return c_ ? c_->close() : true;
}

bool Database::tableExists(const QString& table)
{
    if (!isOpen())
        return false;
    try {
        return scalar(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' "
                                     "AND name = ?1 COLLATE NOCASE"),
                      {table})
            .isValid();
    } catch (const DbError&) {
        return false;
    }
}

bool Database::columnExists(const QString& table, const QString& column)
{
    if (!isOpen())
        return false;
    try {
        return scalar(QStringLiteral("SELECT 1 FROM pragma_table_info(?1) "
                                     "WHERE name = ?2 COLLATE NOCASE"),
                      {table, column})
            .isValid();
    } catch (const DbError&) {
        return false;
    }
}

int Database::execute(const QString& sql, const QVariantList& params)
{
    if (!c_)
        c_ = std::make_shared<Connection>();
    return runStatement(c_, sql, params);
}

QVariant Database::scalar(const QString& sql, const QVariantList& params)
{
    if (!c_)
        c_ = std::make_shared<Connection>();
    Statement st(c_, sql);
    st.bind(params);
    if (!st.step() || st.columnCount() < 1)
        return QVariant();
    return st.column(0);
}

void Database::beginTransaction()
{
    execute(QStringLiteral("BEGIN"));
}

void Database::commit()
{
    execute(QStringLiteral("COMMIT"));
}

void Database::rollback()
{
    if (!inTransaction())
        return;
    try {
        execute(QStringLiteral("ROLLBACK"));
    } catch (const DbError&) {
        // A failed rollback leaves SQLite to roll back at close.
    }
}

bool Database::inTransaction() const
{
    return isOpen() && sqlite3_get_autocommit(c_->handle) == 0;
}

int32_t Database::lastErrorNumber() const
{
    return c_ ? c_->lastNumber : 0;
}

QString Database::lastErrorText() const
{
    return c_ ? c_->lastText : QString();
}

void Database::clearError()
{
    if (c_) {
        c_->lastNumber = 0;
        c_->lastText.clear();
    }
}

Transaction::Transaction(Database& database) : db_(database)
{
    db_.beginTransaction();
}

Transaction::~Transaction()
{
    if (!done_)
        db_.rollback();
}

void Transaction::commit()
{
    db_.commit();
    done_ = true;
}

} // namespace db
