// A table in the order of its key columns. Every move is one small SELECT
// relative to the current row's key (and rowid, so equal keys still have a
// fixed order); nothing but the current row is held in memory, so a seek on a
// large table costs one index lookup. Writes go straight to the table through
// bound INSERT / UPDATE / DELETE statements by rowid.

#include "platform/db/recordsetimpl.h"

#include <sqlite3.h>

namespace db {

namespace {

QString placeholders(qsizetype n)
{
    QStringList marks;
    for (qsizetype i = 0; i < n; ++i)
        marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

} // namespace

TableImpl::TableImpl(std::shared_ptr<Connection> connection, const QString& tableName,
                     const QStringList& keyColumns)
    : Impl(std::move(connection))
{
    requireOpen();
    table = quoteIdentifier(*c, tableName);
    QStringList desc;
    for (const QString& k : keyColumns) {
        keys << quoteIdentifier(*c, k);
        desc << keys.last() + QStringLiteral(" DESC");
    }
    QStringList asc = keys;
    asc << QStringLiteral("rowid");
    desc << QStringLiteral("rowid DESC");
    selectAll = QStringLiteral("SELECT rowid, * FROM ") + table;
    orderAsc = QStringLiteral(" ORDER BY ") + asc.join(QStringLiteral(", ")) + QStringLiteral(" LIMIT 1");
    orderDesc = QStringLiteral(" ORDER BY ") + desc.join(QStringLiteral(", ")) + QStringLiteral(" LIMIT 1");
    keyTuple = QLatin1Char('(') + asc.join(QStringLiteral(", ")) + QLatin1Char(')');

    // The field names, from the statement itself (also for an empty table).
    Statement st(c, selectAll + QStringLiteral(" LIMIT 0"));
    for (int i = 1; i < st.columnCount(); ++i)
        names << st.columnName(i);
    for (const QString& k : keyColumns) {
        int found = -1;
        for (int i = 0; i < names.size() && found < 0; ++i) {
            if (names.at(i).compare(k, Qt::CaseInsensitive) == 0)
                found = i;
        }
        if (found < 0)
            c->raise(DbErrNo::ItemNotFound, QStringLiteral("フィールド '%1' がありません。").arg(k));
        keyIndex << found;
    }
}

bool TableImpl::fetch(const QString& sql, const QVariantList& params)
{
    Statement st(c, sql);
    st.bind(params);
    if (!st.step())
        return false;
    rowid = st.columnInt64(0);
    row.clear();
    const int n = st.columnCount();
    row.reserve(n - 1);
    for (int i = 1; i < n; ++i)
        row << st.column(i);
    at = At::Row;
    return true;
}

QVariantList TableImpl::currentKeyAndRowid() const
{
    QVariantList values;
    for (int idx : keyIndex)
        values << row.value(idx);
    values << QVariant(qlonglong(rowid));
    return values;
}

void TableImpl::moveFirst()
{
    requireOpen();
    cancelUpdate();
    if (!fetch(selectAll + orderAsc, {}))
        at = At::Empty;
}

void TableImpl::moveLast()
{
    requireOpen();
    cancelUpdate();
    if (!fetch(selectAll + orderDesc, {}))
        at = At::Empty;
}

void TableImpl::moveNext()
{
    requireOpen();
    if (at == At::Eof || at == At::Empty)
        noCurrent();
    if (at == At::Bof)
        return moveFirst();
    cancelUpdate();
    const QString sql = selectAll + QStringLiteral(" WHERE ") + keyTuple + QStringLiteral(" > (")
        + placeholders(keys.size() + 1) + QLatin1Char(')') + orderAsc;
    if (!fetch(sql, currentKeyAndRowid()))
        at = At::Eof;
}

void TableImpl::movePrevious()
{
    requireOpen();
    if (at == At::Bof || at == At::Empty)
        noCurrent();
    if (at == At::Eof)
        return moveLast();
    cancelUpdate();
    const QString sql = selectAll + QStringLiteral(" WHERE ") + keyTuple + QStringLiteral(" < (")
        + placeholders(keys.size() + 1) + QLatin1Char(')') + orderDesc;
    if (!fetch(sql, currentKeyAndRowid()))
        at = At::Bof;
}

int64_t TableImpl::recordCount()
{
    requireOpen();
    Statement st(c, QStringLiteral("SELECT count(*) FROM ") + table);
    return st.step() ? st.columnInt64(0) : 0;
}

Bookmark TableImpl::bookmark() const
{
    requireOpen();
    if (at != At::Row)
        noCurrent();
    return rowid;
}

void TableImpl::setBookmark(Bookmark mark)
{
    requireOpen();
    cancelUpdate();
    if (!fetch(selectAll + QStringLiteral(" WHERE rowid = ?"), {QVariant(qlonglong(mark))}))
        c->raise(DbErrNo::RecordDeleted, QStringLiteral("ブックマークのレコードは削除されています。"));
}

QVariant TableImpl::value(int index) const
{
    requireOpen();
    if (at != At::Row)
        noCurrent();
    return row.value(index);
}

void TableImpl::seek(Seek comparison, const QVariantList& values)
{
    requireOpen();
    const qsizetype n = values.size();
    if (n == 0 || n > keys.size())
        c->raise(DbErrNo::InvalidArgument, QStringLiteral("検索キーの数が索引と合いません。"));
    cancelUpdate();
    const QStringList cols = keys.mid(0, n);
    QString where;
    QString order = orderAsc;
    if (comparison == Seek::Equal) {
        where = cols.join(QStringLiteral(" = ? AND ")) + QStringLiteral(" = ?");
    } else {
        static const char* const ops[] = {"=", ">=", ">", "<=", "<"};
        where = QLatin1Char('(') + cols.join(QStringLiteral(", ")) + QStringLiteral(") ")
            + QLatin1String(ops[int(comparison)]) + QStringLiteral(" (") + placeholders(n)
            + QLatin1Char(')');
        if (comparison == Seek::LessEqual || comparison == Seek::Less)
            order = orderDesc;
    }
    missed = !fetch(selectAll + QStringLiteral(" WHERE ") + where + order, values);
    if (missed)
        at = At::Eof;
}

// --- writing --------------------------------------------------------------

void TableImpl::addNew()
{
    requireOpen();
    pending = Pending::Add;
    changes.clear();
}

void TableImpl::edit()
{
    requireOpen();
    if (at != At::Row)
        noCurrent();
    pending = Pending::Edit;
    changes.clear();
}

QString TableImpl::columnForWrite(const QString& column) const
{
    quoteIdentifier(*c, column); // refuses a name that could change the statement
    for (const QString& name : names) {
        if (name.compare(column, Qt::CaseInsensitive) == 0)
            return quoteIdentifier(*c, name);
    }
    c->raise(DbErrNo::ItemNotFound, QStringLiteral("フィールド '%1' がありません。").arg(column));
}

void TableImpl::setField(const QString& column, const QVariant& value)
{
    requireOpen();
    if (pending == Pending::None)
        c->raise(DbErrNo::NoAddNewOrEdit, QStringLiteral("AddNew または Edit が実行されていません。"));
    const QString quoted = columnForWrite(column);
    for (auto& change : changes) {
        if (change.first == quoted) {
            change.second = value;
            return;
        }
    }
    changes.append({quoted, value});
}

void TableImpl::update()
{
    requireOpen();
    if (pending == Pending::None)
        c->raise(DbErrNo::NoAddNewOrEdit, QStringLiteral("AddNew または Edit が実行されていません。"));
    QStringList cols;
    QVariantList values;
    for (const auto& change : std::as_const(changes)) {
        cols << change.first;
        values << change.second;
    }
    int64_t written = rowid;
    if (pending == Pending::Add) {
        const QString sql = cols.isEmpty()
            ? QStringLiteral("INSERT INTO ") + table + QStringLiteral(" DEFAULT VALUES")
            : QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + cols.join(QStringLiteral(", "))
                + QStringLiteral(") VALUES (") + placeholders(cols.size()) + QLatin1Char(')');
        runStatement(c, sql, values);
        written = sqlite3_last_insert_rowid(c->handle);
    } else if (!cols.isEmpty()) {
        const QString sql = QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ")
            + cols.join(QStringLiteral(" = ?, ")) + QStringLiteral(" = ? WHERE rowid = ?");
        values << QVariant(qlonglong(rowid));
        if (runStatement(c, sql, values) == 0)
            c->raise(DbErrNo::RecordDeleted, QStringLiteral("編集中のレコードは削除されています。"));
    }
    pending = Pending::None;
    changes.clear();
    if (!fetch(selectAll + QStringLiteral(" WHERE rowid = ?"), {QVariant(qlonglong(written))}))
        at = At::Eof;
}

void TableImpl::cancelUpdate()
{
    pending = Pending::None;
    changes.clear();
}

void TableImpl::deleteRow()
{
    requireOpen();
    if (at != At::Row)
        noCurrent();
    cancelUpdate();
    runStatement(c, QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE rowid = ?"),
                 {QVariant(qlonglong(rowid))});
    at = At::Deleted;
}

Recordset Database::openTable(const QString& table, const QStringList& keyColumns)
{
    if (!c_)
        c_ = std::make_shared<Connection>();
    auto impl = std::make_unique<TableImpl>(c_, table, keyColumns);
    impl->moveFirst();
    Recordset rs;
    rs.d_ = std::move(impl);
    return rs;
}

} // namespace db
