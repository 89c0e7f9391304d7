// The public Recordset, and the in-memory snapshot of a SELECT behind it.

#include "platform/db/recordsetimpl.h"

namespace db {

// --- SnapshotImpl -------------------------------------------------------

void SnapshotImpl::moveFirst()
{
    requireOpen();
    pos = 0;
}

void SnapshotImpl::moveLast()
{
    requireOpen();
    pos = rows.isEmpty() ? 0 : rows.size() - 1;
}

void SnapshotImpl::moveNext()
{
    requireOpen();
    if (eof())
        noCurrent();
    ++pos;
}

void SnapshotImpl::movePrevious()
{
    requireOpen();
    if (bof())
        noCurrent();
    --pos;
}

Bookmark SnapshotImpl::bookmark() const
{
    requireOpen();
    if (pos < 0 || pos >= rows.size())
        noCurrent();
    return pos;
}

void SnapshotImpl::setBookmark(Bookmark mark)
{
    requireOpen();
    if (mark < 0 || mark >= rows.size())
        c->raise(DbErrNo::RecordDeleted, QStringLiteral("ブックマークのレコードがありません。"));
    pos = qsizetype(mark);
}

QVariant SnapshotImpl::value(int index) const
{
    requireOpen();
    if (pos < 0 || pos >= rows.size())
        noCurrent();
    return rows.at(pos).value(index);
}

Recordset Database::openSnapshot(const QString& sql, const QVariantList& params)
{
    if (!c_)
        c_ = std::make_shared<Connection>();
    auto impl = std::make_unique<SnapshotImpl>(c_);
    Statement st(c_, sql);
    st.bind(params);
    const int n = st.columnCount();
    for (int i = 0; i < n; ++i)
        impl->names << st.columnName(i);
    while (st.step()) {
        QVariantList row;
        row.reserve(n);
        for (int i = 0; i < n; ++i)
            row << st.column(i);
        impl->rows << row;
    }
    Recordset rs;
    rs.d_ = std::move(impl);
    return rs;
}

// --- Recordset ----------------------------------------------------------

namespace {

[[noreturn]] void notOpen()
{
    throw DbError(DbErrNo::NotOpen, QStringLiteral("レコードセットが開かれていません。"));
}

} // namespace

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;

Recordset::Impl& Recordset::impl() const
{
    if (!d_)
        notOpen();
    return *d_;
}

bool Recordset::isOpen() const { return d_ && d_->c->isOpen(); }
void Recordset::close() { d_.reset(); resetFieldIndex(); }
bool Recordset::updatable() const { return d_ && d_->updatable(); }
bool Recordset::eof() const { return !d_ || d_->eof(); }
bool Recordset::bof() const { return !d_ || d_->bof(); }
void Recordset::moveFirst() { impl().moveFirst(); }
void Recordset::moveLast() { impl().moveLast(); }
void Recordset::moveNext() { impl().moveNext(); }
void Recordset::movePrevious() { impl().movePrevious(); }
int64_t Recordset::recordCount() { return impl().recordCount(); }
Bookmark Recordset::bookmark() const { return impl().bookmark(); }
void Recordset::setBookmark(Bookmark mark) { impl().setBookmark(mark); }
void Recordset::seek(Seek comparison, const QVariantList& keys) { impl().seek(comparison, keys); }
bool Recordset::noMatch() const { return d_ && d_->noMatch(); }
void Recordset::addNew() { impl().addNew(); }
void Recordset::edit() { impl().edit(); }
void Recordset::setField(const QString& column, const QVariant& value) { impl().setField(column, value); }
void Recordset::update() { impl().update(); }
void Recordset::cancelUpdate() { if (d_) d_->cancelUpdate(); }
bool Recordset::editPending() const { return d_ && d_->editPending(); }
void Recordset::deleteRow() { impl().deleteRow(); }
int Recordset::fieldCount() const { return d_ ? int(d_->names.size()) : 0; }
QString Recordset::fieldName(int index) const { return d_ ? d_->names.value(index) : QString(); }
QVariant Recordset::rawValue(int index) const { return impl().value(index); }

void Recordset::raise(int32_t number, const QString& text) const
{
    if (d_)
        d_->c->raise(number, text);
}

} // namespace db
