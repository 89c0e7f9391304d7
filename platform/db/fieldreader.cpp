// Field access by name with the conversions VB makes when a field's value is
// assigned to a variable of a given type.

#include "platform/db/database.h"

#include "common/vb/vbnum.h"

#include <cmath>
#include <limits>

namespace db {

namespace {

const QString kNullText = QStringLiteral("Null の使い方が不正です。");
const QString kOverflowText = QStringLiteral("オーバーフローしました。");
const QString kTypeText = QStringLiteral("型が一致しません。");

} // namespace

int FieldReader::fieldIndex(const QString& name) const
{
    if (nameIndex_.isEmpty()) {
        const int n = fieldCount();
        for (int i = n - 1; i >= 0; --i) // the first of two equal names wins
            nameIndex_.insert(fieldName(i).toCaseFolded(), i);
    }
    return nameIndex_.value(name.toCaseFolded(), -1);
}

QStringList FieldReader::fieldNames() const
{
    QStringList names;
    const int n = fieldCount();
    for (int i = 0; i < n; ++i)
        names << fieldName(i);
    return names;
}

int FieldReader::requireIndex(const QString& name) const
{
    const int i = fieldIndex(name);
    if (i < 0)
        fail(DbErrNo::ItemNotFound, QStringLiteral("フィールド '%1' がありません。").arg(name));
    return i;
}

QVariant FieldReader::value(int index) const
{
    if (index < 0 || index >= fieldCount())
        fail(DbErrNo::ItemNotFound, QStringLiteral("フィールド番号 %1 はありません。").arg(index));
    return rawValue(index);
}

QVariant FieldReader::value(const QString& name) const
{
    return rawValue(requireIndex(name));
}

QVariant FieldReader::requireValue(const QString& name) const
{
    QVariant v = value(name);
    if (v.isNull())
        fail(DbErrNo::InvalidUseOfNull, kNullText);
    return v;
}

// --- conversions -----------------------------------------------------------

QString FieldReader::text(const QString& name) const
{
    const QVariant v = requireValue(name);
    switch (v.typeId()) {
    case QMetaType::LongLong:
        return QString::number(v.toLongLong());
    case QMetaType::Double:
        return vb::CStr(v.toDouble());
    case QMetaType::QByteArray:
        return QString::fromUtf8(v.toByteArray());
    default:
        return v.toString();
    }
}

QString FieldReader::text(const QString& name, const QString& ifNull) const
{
    return isNull(name) ? ifNull : text(name);
}

double FieldReader::dbl(const QString& name) const
{
    const QVariant v = requireValue(name);
    switch (v.typeId()) {
    case QMetaType::LongLong:
        return double(v.toLongLong());
    case QMetaType::Double:
        return v.toDouble();
    case QMetaType::QString:
        try {
            return vb::CDblText(v.toString());
        } catch (const vb::VbError& e) {
            fail(e.number(), e.number() == int32_t(DbErrNo::Overflow) ? kOverflowText : kTypeText);
        }
    default:
        fail(DbErrNo::TypeMismatch, kTypeText);
    }
}

double FieldReader::dbl(const QString& name, double ifNull) const
{
    return isNull(name) ? ifNull : dbl(name);
}

int32_t FieldReader::int32(const QString& name) const
{
    const QVariant v = requireValue(name);
    if (v.typeId() == QMetaType::LongLong) {
        const qlonglong n = v.toLongLong();
        if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max())
            fail(DbErrNo::Overflow, kOverflowText);
        return int32_t(n);
    }
    try {
        return vb::CLng(dbl(name));
    } catch (const DbError&) {
        throw;
    } catch (const vb::VbError& e) {
        fail(e.number(), kOverflowText);
    }
}

int32_t FieldReader::int32(const QString& name, int32_t ifNull) const
{
    return isNull(name) ? ifNull : int32(name);
}

int16_t FieldReader::int16(const QString& name) const
{
    const QVariant v = requireValue(name);
    if (v.typeId() == QMetaType::LongLong) {
        const qlonglong n = v.toLongLong();
        if (n < std::numeric_limits<int16_t>::min() || n > std::numeric_limits<int16_t>::max())
            fail(DbErrNo::Overflow, kOverflowText);
        return int16_t(n);
    }
    try {
        return vb::CInt(dbl(name));
    } catch (const DbError&) {
        throw;
    } catch (const vb::VbError& e) {
        fail(e.number(), kOverflowText);
    }
}

int16_t FieldReader::int16(const QString& name, int16_t ifNull) const
{
    return isNull(name) ? ifNull : int16(name);
}

float FieldReader::single(const QString& name) const
{
    const double d = dbl(name);
    try {
        return vb::CSng(d);
    } catch (const vb::VbError& e) {
        fail(e.number(), kOverflowText);
    }
}

float FieldReader::single(const QString& name, float ifNull) const
{
    return isNull(name) ? ifNull : single(name);
}

bool FieldReader::boolean(const QString& name) const
{
    const QVariant v = requireValue(name);
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        if (s.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (s.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
            return false;
    }
    return dbl(name) != 0.0;
}

bool FieldReader::boolean(const QString& name, bool ifNull) const
{
    return isNull(name) ? ifNull : boolean(name);
}

} // namespace db
