#pragma once
// Access to the catalogue databases (dbTMST.mdb, dbTENDON.mdb, dbNAME.mdb,
// dbAncKensaku.mdb, dbHanryoku.mdb). The files keep their old names and hold
// SQLite databases; this layer is the only code that talks to SQLite.
//
// Shape of the layer:
//   Database   one open file. Open, do the work, close: an exclusive open holds
//              the file against every other connection (also other processes)
//              until close(); a shared open lets several connections in.
//   Cursor     the forward-only result of one SELECT (query()).
//   Recordset  rows you can move through and write to:
//              - openTable(): a table in the order of its key columns, with seek
//                by key and add / edit / update / delete written through at once
//                (by rowid, so the table must be an ordinary rowid table; the
//                key columns must hold no Null and should be indexed, as a
//                primary key is, since every move is one lookup by key);
//              - openSnapshot(): the rows of one SELECT read into memory, read
//                only, with a row count, moving both ways and bookmarks.
//   Transaction  RAII: rolls back unless commit() was called.
//
// Error rule: every failure of open, prepare, step, write or a field read throws
// db::DbError (a vb::VbError: number and Japanese description), and the number
// and text are also kept as the database's last error. The exceptions to the
// rule: tableExists() and columnExists() answer false on any error, close() and
// the destructors never throw.
//
// SQL safety: SQL text is always the caller's own constant text; every value
// goes in as a bound parameter (params, setField, seek keys). Table and column
// names that the layer puts into SQL text itself (openTable, setField, the key
// columns) are checked with isValidIdentifier() (letters of any script, digits,
// underscore; not starting with a digit) and quoted; a name that fails the check
// throws DbError InvalidName and never reaches SQLite.
//
// Values: SQLite is dynamically typed. Writing: a null QVariant is Null, bool is
// stored as -1 / 0, whole numbers as INTEGER, float as the REAL with the same
// shortest decimal form (42.4f is stored as 42.4), double as REAL, QString as
// TEXT. Reading: the getters convert to the type the caller reads, as VB
// converts on assignment: int16 (Integer) and int32 (Long) round a REAL half to
// even and raise Overflow (6) out of range, single (Single) raises Overflow out
// of the Single range, a numeric text converts and a non-numeric one raises Type
// mismatch (13). Each getter has a form with a default, returned for Null, and
// a form without, which raises Invalid use of Null (94) for Null. An unknown
// field name raises ItemNotFound (3265). Field names compare case-insensitively.

#include "common/vb/vberror.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <cstdint>
#include <memory>

namespace db {

// Numbers of the errors the layer raises itself. Failures inside SQLite carry
// SQLite's extended result code instead (14 cannot open, 26 not a database,
// 5 locked by another connection, ...).
enum class DbErrNo : int32_t {
    InvalidArgument = 5,     // seek with no keys or more keys than key columns
    Overflow = 6,
    TypeMismatch = 13,
    InvalidUseOfNull = 94,
    NoAddNewOrEdit = 3020,   // update / setField without addNew or edit
    NoCurrentRecord = 3021,  // field read or move with no current row
    InvalidName = 3125,      // table or column name fails isValidIdentifier()
    RecordDeleted = 3167,    // bookmark of a row that is gone
    NotSupported = 3251,     // seek on a snapshot, ...
    ItemNotFound = 3265,     // no field of that name
    ReadOnly = 3027,         // writing through a snapshot
    NotOpen = 3420,          // the database is not open (or was closed)
};

class DbError : public vb::VbError {
public:
    DbError(int32_t number, const QString& description, const QString& source = {})
        : vb::VbError(number, description, source) {}
    DbError(DbErrNo number, const QString& description, const QString& source = {})
        : vb::VbError(static_cast<int32_t>(number), description, source) {}
};

// Letters (any script, so 呼び名 passes), digits and underscore, not empty and
// not starting with a digit.
bool isValidIdentifier(const QString& name);

enum class Share {
    // Takes the file at open and keeps it until close(): any other open or
    // statement on it (also from another process) fails as "in use" (5).
    Exclusive,
    // Several shared connections may be open at once. A shared connection
    // holds the file only while a statement or transaction runs, so an
    // exclusive open can still take the file while it sits idle.
    Shared,
};

enum class Creation {
    MustExist,       // a missing file is an error (number 14, "見つかりません")
    CreateIfMissing, // a missing file becomes a new empty database
};

class Connection; // internal

// Getters shared by Cursor and Recordset. Index is 0-based in field order.
class FieldReader {
public:
    FieldReader() = default;
    FieldReader(const FieldReader&) = default;
    FieldReader(FieldReader&&) = default;
    FieldReader& operator=(const FieldReader&) = default;
    FieldReader& operator=(FieldReader&&) = default;
    virtual ~FieldReader() = default;

    virtual int fieldCount() const = 0;
    virtual QString fieldName(int index) const = 0;
    // -1 when there is no field of that name (case-insensitive).
    int fieldIndex(const QString& name) const;
    bool hasField(const QString& name) const { return fieldIndex(name) >= 0; }
    QStringList fieldNames() const;

    // The raw value: null QVariant for Null, qlonglong, double, QString or
    // QByteArray otherwise.
    QVariant value(int index) const;
    QVariant value(const QString& name) const;
    bool isNull(int index) const { return value(index).isNull(); }
    bool isNull(const QString& name) const { return value(name).isNull(); }

    QString text(const QString& name) const;
    QString text(const QString& name, const QString& ifNull) const;
    int16_t int16(const QString& name) const;
    int16_t int16(const QString& name, int16_t ifNull) const;
    int32_t int32(const QString& name) const;
    int32_t int32(const QString& name, int32_t ifNull) const;
    float single(const QString& name) const;
    float single(const QString& name, float ifNull) const;
    double dbl(const QString& name) const;
    double dbl(const QString& name, double ifNull) const;
    bool boolean(const QString& name) const;
    bool boolean(const QString& name, bool ifNull) const;

protected:
    // The value of the current row; throws NoCurrentRecord when there is none.
    virtual QVariant rawValue(int index) const = 0;
    // Throws the error, recorded as the owning database's last error.
    [[noreturn]] void fail(int32_t number, const QString& text) const
    {
        raise(number, text);
        throw DbError(number, text);
    }
    [[noreturn]] void fail(DbErrNo number, const QString& text) const
    {
        fail(static_cast<int32_t>(number), text);
    }
    // Records the error with the owning database and throws it.
    virtual void raise(int32_t number, const QString& text) const = 0;
    // Forget the name index (the fields changed).
    void resetFieldIndex() { nameIndex_.clear(); }

private:
    int requireIndex(const QString& name) const;
    QVariant requireValue(const QString& name) const;
    mutable QHash<QString, int> nameIndex_; // case-folded name -> index
};

// Forward-only result of a SELECT. It stands on the first row after query();
// eof() is true when there is none or after moveNext() passed the last row.
class Cursor : public FieldReader {
public:
    Cursor();
    ~Cursor() override;
    Cursor(Cursor&&) noexcept;
    Cursor& operator=(Cursor&&) noexcept;

    bool eof() const;
    // Moves to the next row; at eof() it does nothing.
    void moveNext();
    // Releases the statement; eof() is true afterwards.
    void close();

    int fieldCount() const override;
    QString fieldName(int index) const override;

protected:
    QVariant rawValue(int index) const override;
    void raise(int32_t number, const QString& text) const override;

private:
    friend class Database;
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// Position of a row in a recordset, for setBookmark().
using Bookmark = int64_t;

// Seek comparisons.
enum class Seek { Equal, GreaterEqual, Greater, LessEqual, Less };

class Recordset : public FieldReader {
public:
    Recordset();
    ~Recordset() override;
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;

    bool isOpen() const;
    void close();
    bool updatable() const; // true for a table recordset

    // Position. eof(): after the last row (also an empty set, a failed seek);
    // bof(): before the first. moveNext() at eof() and movePrevious() at bof()
    // raise NoCurrentRecord; moveNext() at bof() goes to the first row,
    // movePrevious() at eof() to the last.
    bool eof() const;
    bool bof() const;
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    // Number of rows (a table recordset counts the table now).
    int64_t recordCount();
    Bookmark bookmark() const; // NoCurrentRecord without a current row
    void setBookmark(Bookmark mark);

    // Table recordsets only: find the first row (in key order) whose leading
    // key columns compare with keys as asked (for LessEqual and Less: the last
    // such row). keys may hold fewer values than there are key columns. On no
    // match noMatch() is true and eof() is true.
    void seek(Seek comparison, const QVariantList& keys);
    bool noMatch() const;

    // Writing (table recordsets only). addNew() starts a new row, edit() the
    // current one; setField() sets one column in the pending row; update()
    // writes it (INSERT or UPDATE by rowid, bound parameters) and makes the
    // written row current. Getters read the stored row, not the pending one.
    // deleteRow() deletes the current row at once; there is no current row
    // after it until a move (moveNext() goes to the row after it).
    void addNew();
    void edit();
    void setField(const QString& column, const QVariant& value);
    void update();
    void cancelUpdate();
    bool editPending() const;
    void deleteRow();

    int fieldCount() const override;
    QString fieldName(int index) const override;

    struct Impl; // internal

protected:
    QVariant rawValue(int index) const override;
    void raise(int32_t number, const QString& text) const override;

private:
    friend class Database;
    Impl& impl() const; // throws NotOpen after close()
    std::unique_ptr<Impl> d_;
};

class Database {
public:
    Database();
    ~Database(); // closes
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;

    // Opens the file (closing what was open before) and checks that it is a
    // database it can read. Throws DbError: 14 missing or not openable, 26 not
    // a database, 5 / 6 held by another connection, ...
    void open(const QString& path, Share share = Share::Exclusive,
              Creation creation = Creation::MustExist);
    bool isOpen() const;
    QString path() const;
    // Closes the file; open cursors and recordsets lose their rows. False when
    // SQLite reported an error while closing (the handle is released anyway).
    bool close();

    // Does a table (not a view) of that name exist? False on any error.
    bool tableExists(const QString& table);
    // Does the table have a column of that name? False on any error.
    bool columnExists(const QString& table, const QString& column);

    // One statement with bound parameters (? or ?NNN; a null QVariant binds
    // Null). Returns the number of rows changed. Rows it returns are ignored.
    int execute(const QString& sql, const QVariantList& params = {});
    // One SELECT with bound parameters, standing on its first row.
    Cursor query(const QString& sql, const QVariantList& params = {});
    // The first column of the first row, null QVariant when there is no row.
    QVariant scalar(const QString& sql, const QVariantList& params = {});

    // The table in the order of keyColumns (then rowid), standing on the
    // first row. keyColumns are checked with isValidIdentifier().
    Recordset openTable(const QString& table, const QStringList& keyColumns = {});
    // The rows of one SELECT, read into memory, standing on the first row.
    Recordset openSnapshot(const QString& sql, const QVariantList& params = {});

    // Transactions: several statements that belong together.
    void beginTransaction();
    void commit();
    void rollback(); // never throws; without a transaction it does nothing
    bool inTransaction() const;

    // The last error raised through this database (0 / empty when none yet).
    int32_t lastErrorNumber() const;
    QString lastErrorText() const;
    void clearError();

private:
    std::shared_ptr<Connection> c_;
};

// Begins on construction; rolls back on destruction unless committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Database& db_;
    bool done_ = false;
};

} // namespace db
