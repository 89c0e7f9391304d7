#include "platform/db/connection.h"

#include <QByteArray>

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace db {

namespace {

// Statements kept prepared per connection; beyond this a returned statement is
// finalized instead of cached.
constexpr int kCacheLimit = 64;

QString fromUtf8(const char* text)
{
    return QString::fromUtf8(text ? text : "");
}

// The double whose shortest decimal form is that of f, so that 42.4f is stored
// as 42.4 and reads back as the same Single.
double singleAsDouble(float f)
{
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, f);
    double d = f;
    std::from_chars(buf, res.ptr, d);
    return d;
}

QString afterPrefix(const QString& message, const QString& prefix)
{
    return message.startsWith(prefix) ? message.mid(prefix.size()) : QString();
}

} // namespace

QString describeSqliteError(int extendedCode, const QString& message)
{
    switch (extendedCode) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        return QStringLiteral("キーが重複しています。(%1)").arg(message);
    case SQLITE_CONSTRAINT_NOTNULL:
        return QStringLiteral("Null を入れられないフィールドに Null を書き込もうとしました。(%1)").arg(message);
    default:
        break;
    }
    switch (extendedCode & 0xFF) {
    case SQLITE_CANTOPEN:
        return QStringLiteral("データベースを開けません。");
    case SQLITE_NOTADB:
        return QStringLiteral("データベース ファイルではないか、形式が認識できません。");
    case SQLITE_CORRUPT:
        return QStringLiteral("データベース ファイルが壊れています。");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("データベースは他で使用中です。");
    case SQLITE_READONLY:
        return QStringLiteral("データベースが読み取り専用のため書き込めません。");
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return QStringLiteral("データベース ファイルへのアクセスが拒否されました。");
    case SQLITE_FULL:
        return QStringLiteral("ディスクの空き容量が足りません。");
    case SQLITE_IOERR:
        return QStringLiteral("データベース ファイルの読み書きに失敗しました。");
    case SQLITE_NOMEM:
        return QStringLiteral("メモリが足りません。");
    case SQLITE_MISMATCH:
        return QStringLiteral("データ型が一致しません。");
    case SQLITE_RANGE:
        return QStringLiteral("パラメーターの数が SQL 文と合いません。");
    case SQLITE_CONSTRAINT:
        return QStringLiteral("制約に違反しています。(%1)").arg(message);
    case SQLITE_ERROR: {
        QString name = afterPrefix(message, QStringLiteral("no such table: "));
        if (!name.isEmpty())
            return QStringLiteral("テーブル '%1' がありません。").arg(name);
        name = afterPrefix(message, QStringLiteral("no such column: "));
        if (!name.isEmpty())
            return QStringLiteral("フィールド '%1' がありません。").arg(name);
        const int at = message.indexOf(QStringLiteral(" has no column named "));
        if (at > 0)
            return QStringLiteral("フィールド '%1' がありません。").arg(message.mid(at + 21));
        return QStringLiteral("SQL 文を実行できません。(%1)").arg(message);
    }
    default:
        return QStringLiteral("データベース エラーです。(%1)").arg(message);
    }
}

Connection::~Connection()
{
    close();
}

void Connection::requireOpen()
{
    if (!handle)
        raise(DbErrNo::NotOpen, QStringLiteral("データベースが開かれていません。"));
}

bool Connection::close()
{
    if (!handle)
        return true;
    for (sqlite3_stmt* st : std::as_const(idle_))
        sqlite3_finalize(st);
    for (sqlite3_stmt* st : std::as_const(leased_))
        sqlite3_finalize(st);
    idle_.clear();
    leased_.clear();
    ++generation;
    const int rc = sqlite3_close(handle);
    if (rc != SQLITE_OK)
        sqlite3_close_v2(handle); // releases the handle once SQLite is done with it
    handle = nullptr;
    return rc == SQLITE_OK;
}

void Connection::raise(int32_t number, const QString& text)
{
    lastNumber = number;
    lastText = text;
    throw DbError(number, text, path);
}

void Connection::raiseSqlite(int rc)
{
    int code = rc;
    QString message = fromUtf8(sqlite3_errstr(rc));
    if (handle) {
        const int ext = sqlite3_extended_errcode(handle);
        if ((ext & 0xFF) == (rc & 0xFF))
            code = ext;
        message = fromUtf8(sqlite3_errmsg(handle));
    }
    raise(code, describeSqliteError(code, message));
}

sqlite3_stmt* Connection::acquire(const QString& sql)
{
    requireOpen();
    auto it = idle_.find(sql);
    if (it != idle_.end()) {
        sqlite3_stmt* st = it.value();
        idle_.erase(it);
        leased_.insert(st);
        return st;
    }
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v3(handle, utf8.constData(), int(utf8.size()),
                                      SQLITE_PREPARE_PERSISTENT, &st, &tail);
    if (rc != SQLITE_OK)
        raiseSqlite(rc);
    if (!st)
        raise(SQLITE_ERROR, QStringLiteral("SQL 文が空です。"));
    // One statement per call: a second one in the text is refused rather than
    // silently skipped.
    const QString rest = QString::fromUtf8(tail).trimmed();
    if (!rest.isEmpty() && rest != QStringLiteral(";")) {
        sqlite3_finalize(st);
        raise(SQLITE_ERROR, QStringLiteral("一度に実行できる SQL 文は一つです。"));
    }
    leased_.insert(st);
    return st;
}

void Connection::release(const QString& sql, sqlite3_stmt* st, uint64_t takenInGeneration)
{
    if (!st || takenInGeneration != generation || !leased_.contains(st))
        return; // finalized by close() already
    leased_.remove(st);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    if (!idle_.contains(sql) && idle_.size() < kCacheLimit)
        idle_.insert(sql, st);
    else
        sqlite3_finalize(st);
}

void Connection::run(const QString& sql)
{
    char* err = nullptr;
    const int rc = sqlite3_exec(handle, sql.toUtf8().constData(), nullptr, nullptr, &err);
    sqlite3_free(err);
    if (rc != SQLITE_OK)
        raiseSqlite(rc);
}

// ---------------------------------------------------------------------------

Statement::Statement(std::shared_ptr<Connection> connection, const QString& sql)
    : c_(std::move(connection)), sql_(sql)
{
    st_ = c_->acquire(sql_);
    generation_ = c_->generation;
}

Statement::~Statement()
{
    release();
}

void Statement::release()
{
    if (st_)
        c_->release(sql_, st_, generation_);
    st_ = nullptr;
}

bool Statement::alive() const
{
    return st_ && c_->handle && c_->generation == generation_;
}

void Statement::bind(const QVariantList& params)
{
    if (!alive())
        c_->raise(DbErrNo::NotOpen, QStringLiteral("データベースが開かれていません。"));
    if (sqlite3_bind_parameter_count(st_) != params.size())
        c_->raise(SQLITE_RANGE, describeSqliteError(SQLITE_RANGE, {}));
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& v = params.at(i);
        const int n = i + 1;
        int rc = SQLITE_OK;
        if (v.isNull()) {
            rc = sqlite3_bind_null(st_, n);
        } else {
            switch (v.typeId()) {
            case QMetaType::Bool:
                rc = sqlite3_bind_int64(st_, n, v.toBool() ? -1 : 0); // Boolean True is -1
                break;
            case QMetaType::Char:
            case QMetaType::SChar:
            case QMetaType::UChar:
            case QMetaType::Short:
            case QMetaType::UShort:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Long:
            case QMetaType::LongLong:
                rc = sqlite3_bind_int64(st_, n, v.toLongLong());
                break;
            case QMetaType::ULong:
            case QMetaType::ULongLong:
                if (v.toULongLong() > uint64_t(std::numeric_limits<int64_t>::max()))
                    c_->raise(DbErrNo::Overflow, QStringLiteral("オーバーフローしました。"));
                rc = sqlite3_bind_int64(st_, n, v.toLongLong());
                break;
            case QMetaType::Float:
            case QMetaType::Double: {
                const bool single = v.typeId() == QMetaType::Float;
                const double d = single ? singleAsDouble(v.toFloat()) : v.toDouble();
                // SQLite would store NaN as Null; a non-finite number never reaches a table.
                if (!std::isfinite(d))
                    c_->raise(DbErrNo::Overflow, QStringLiteral("オーバーフローしました。"));
                rc = sqlite3_bind_double(st_, n, d);
                break;
            }
            case QMetaType::QString: {
                const QString s = v.toString();
                rc = sqlite3_bind_text16(st_, n, s.utf16(), int(s.size() * sizeof(char16_t)),
                                         SQLITE_TRANSIENT);
                break;
            }
            case QMetaType::QByteArray: {
                const QByteArray b = v.toByteArray();
                rc = sqlite3_bind_blob(st_, n, b.constData(), int(b.size()), SQLITE_TRANSIENT);
                break;
            }
            default:
                c_->raise(DbErrNo::TypeMismatch,
                          QStringLiteral("この型の値はデータベースに書き込めません。"));
            }
        }
        if (rc != SQLITE_OK)
            c_->raiseSqlite(rc);
    }
}

bool Statement::step()
{
    if (!alive())
        c_->raise(DbErrNo::NotOpen, QStringLiteral("データベースが開かれていません。"));
    const int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    sqlite3_reset(st_);
    c_->raiseSqlite(rc);
}

int Statement::columnCount() const
{
    return alive() ? sqlite3_column_count(st_) : 0;
}

QString Statement::columnName(int index) const
{
    return alive() ? fromUtf8(sqlite3_column_name(st_, index)) : QString();
}

int64_t Statement::columnInt64(int index) const
{
    return sqlite3_column_int64(st_, index);
}

QVariant Statement::column(int index) const
{
    switch (sqlite3_column_type(st_, index)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(st_, index)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(st_, index));
    case SQLITE_TEXT: {
        const void* p = sqlite3_column_text16(st_, index);
        const int bytes = sqlite3_column_bytes16(st_, index);
        return QVariant(QString::fromUtf16(static_cast<const char16_t*>(p),
                                           bytes / qsizetype(sizeof(char16_t))));
    }
    case SQLITE_BLOB: {
        const void* p = sqlite3_column_blob(st_, index);
        const int bytes = sqlite3_column_bytes(st_, index);
        return QVariant(QByteArray(static_cast<const char*>(p), bytes));
    }
    default:
        return QVariant();
    }
}

int runStatement(const std::shared_ptr<Connection>& connection, const QString& sql,
                 const QVariantList& params)
{
    Statement st(connection, sql);
    st.bind(params);
    while (st.step()) {
    }
    return sqlite3_changes(connection->handle);
}

bool isValidIdentifier(const QString& name)
{
    if (name.isEmpty() || name.at(0).isDigit())
        return false;
    for (const QChar ch : name) {
        if (!(ch.isLetterOrNumber() || ch == QLatin1Char('_')))
            return false;
    }
    return true;
}

QString quoteIdentifier(Connection& connection, const QString& name)
{
    if (!isValidIdentifier(name))
        connection.raise(DbErrNo::InvalidName,
                         QStringLiteral("'%1' はテーブル名またはフィールド名に使えません。").arg(name));
    return QLatin1Char('"') + name + QLatin1Char('"');
}

} // namespace db
