#pragma once
// Inside of Recordset: the two kinds of row set behind the one public class.

#include "platform/db/connection.h"

#include <QList>
#include <QStringList>
#include <QVariant>

namespace db {

struct Recordset::Impl {
    explicit Impl(std::shared_ptr<Connection> connection) : c(std::move(connection)) {}
    virtual ~Impl() = default;

    std::shared_ptr<Connection> c;
    QStringList names;

    void requireOpen() const { c->requireOpen(); }
    [[noreturn]] void noCurrent() const
    {
        c->raise(DbErrNo::NoCurrentRecord, QStringLiteral("カレント レコードがありません。"));
    }
    [[noreturn]] void readOnly() const
    {
        c->raise(DbErrNo::ReadOnly, QStringLiteral("このレコードセットは更新できません。"));
    }

    virtual bool updatable() const { return false; }
    virtual bool eof() const = 0;
    virtual bool bof() const = 0;
    virtual void moveFirst() = 0;
    virtual void moveLast() = 0;
    virtual void moveNext() = 0;
    virtual void movePrevious() = 0;
    virtual int64_t recordCount() = 0;
    virtual Bookmark bookmark() const = 0;
    virtual void setBookmark(Bookmark mark) = 0;
    virtual QVariant value(int index) const = 0;

    virtual void seek(Seek, const QVariantList&)
    {
        c->raise(DbErrNo::NotSupported, QStringLiteral("このレコードセットでは検索できません。"));
    }
    virtual bool noMatch() const { return false; }
    virtual void addNew() { readOnly(); }
    virtual void edit() { readOnly(); }
    virtual void setField(const QString&, const QVariant&) { readOnly(); }
    virtual void update() { readOnly(); }
    virtual void cancelUpdate() {}
    virtual bool editPending() const { return false; }
    virtual void deleteRow() { readOnly(); }
};

// The rows of one SELECT held in memory.
struct SnapshotImpl : Recordset::Impl {
    using Impl::Impl;
    QList<QVariantList> rows;
    qsizetype pos = 0; // -1 before the first row, rows.size() after the last

    bool eof() const override { return pos >= rows.size(); }
    bool bof() const override { return pos < 0 || rows.isEmpty(); }
    void moveFirst() override;
    void moveLast() override;
    void moveNext() override;
    void movePrevious() override;
    int64_t recordCount() override { return rows.size(); }
    Bookmark bookmark() const override;
    void setBookmark(Bookmark mark) override;
    QVariant value(int index) const override;
};

// A table in key order, moved through and written by SQL.
struct TableImpl : Recordset::Impl {
    // Empty: no row at all was found by the last move (both bof and eof).
    enum class At { Row, Bof, Eof, Empty, Deleted };
    enum class Pending { None, Add, Edit };

    TableImpl(std::shared_ptr<Connection> connection, const QString& table,
              const QStringList& keyColumns);

    QString table;           // quoted
    QStringList keys;        // quoted
    QList<int> keyIndex;     // field index of each key column
    QString selectAll;       // SELECT rowid, * FROM table
    QString orderAsc, orderDesc;
    QString keyTuple;        // (k1, k2, ..., rowid)

    At at = At::Bof;
    bool missed = false;     // the last seek found nothing
    int64_t rowid = 0;
    QVariantList row;
    Pending pending = Pending::None;
    QList<QPair<QString, QVariant>> changes; // quoted column, value

    bool updatable() const override { return true; }
    bool eof() const override { return at == At::Eof || at == At::Empty; }
    bool bof() const override { return at == At::Bof || at == At::Empty; }
    void moveFirst() override;
    void moveLast() override;
    void moveNext() override;
    void movePrevious() override;
    int64_t recordCount() override;
    Bookmark bookmark() const override;
    void setBookmark(Bookmark mark) override;
    QVariant value(int index) const override;

    void seek(Seek comparison, const QVariantList& values) override;
    bool noMatch() const override { return missed; }
    void addNew() override;
    void edit() override;
    void setField(const QString& column, const QVariant& value) override;
    void update() override;
    void cancelUpdate() override;
    bool editPending() const override { return pending != Pending::None; }
    void deleteRow() override;

private:
    // Runs a one-row SELECT of selectAll form; makes its row current and
    // returns true, or returns false when it found none (position unchanged).
    bool fetch(const QString& sql, const QVariantList& params);
    QVariantList currentKeyAndRowid() const;
    QString columnForWrite(const QString& column) const;
};

} // namespace db
