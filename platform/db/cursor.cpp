// Forward-only reading of one SELECT, straight from the prepared statement.

#include "platform/db/connection.h"

namespace db {

struct Cursor::Impl {
    std::shared_ptr<Connection> c;
    std::unique_ptr<Statement> st;
    QStringList names;
    bool eof = true;
};

Cursor::Cursor() : d_(std::make_unique<Impl>()) {}
Cursor::~Cursor() = default;
Cursor::Cursor(Cursor&&) noexcept = default;
Cursor& Cursor::operator=(Cursor&&) noexcept = default;

bool Cursor::eof() const
{
    return !d_ || d_->eof;
}

void Cursor::moveNext()
{
    if (eof())
        return;
    if (!d_->st->alive())
        d_->c->raise(DbErrNo::NotOpen, QStringLiteral("データベースが開かれていません。"));
    d_->eof = !d_->st->step();
    if (d_->eof)
        d_->st->release();
}

void Cursor::close()
{
    if (!d_)
        return;
    d_->eof = true;
    if (d_->st)
        d_->st->release();
}

int Cursor::fieldCount() const
{
    return d_ ? int(d_->names.size()) : 0;
}

QString Cursor::fieldName(int index) const
{
    return d_ ? d_->names.value(index) : QString();
}

QVariant Cursor::rawValue(int index) const
{
    if (eof())
        fail(DbErrNo::NoCurrentRecord, QStringLiteral("カレント レコードがありません。"));
    if (!d_->st->alive())
        fail(DbErrNo::NotOpen, QStringLiteral("データベースが開かれていません。"));
    return d_->st->column(index);
}

void Cursor::raise(int32_t number, const QString& text) const
{
    if (d_ && d_->c)
        d_->c->raise(number, text);
}

// Built by Database::query().
Cursor Database::query(const QString& sql, const QVariantList& params)
{
    if (!c_)
        c_ = std::make_shared<Connection>();
    Cursor cur;
    cur.d_->c = c_;
    cur.d_->st = std::make_unique<Statement>(c_, sql);
    cur.d_->st->bind(params);
    const int n = cur.d_->st->columnCount();
    for (int i = 0; i < n; ++i)
        cur.d_->names << cur.d_->st->columnName(i);
    cur.d_->eof = !cur.d_->st->step();
    if (cur.d_->eof)
        cur.d_->st->release();
    return cur;
}

} // namespace db
