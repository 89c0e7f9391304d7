#include "text/basunicode.h"

#include "text/cp932.h"
#include "vb/vberror.h"

namespace basUnicode {

namespace {
void checkCount(int n)
{
    if (n < 0)
        vb::raise(vb::ErrNo::InvalidProcedureCall);
}
} // namespace

QString AnsiLeftB(const QString& text, int n)
{
    checkCount(n);
    const QByteArray bytes = cp932::encode(text);
    if (n >= bytes.size())
        return text;
    return cp932::decode(bytes.constData(), n);
}

QString AnsiRightB(const QString& text, int n)
{
    checkCount(n);
    const QByteArray bytes = cp932::encode(text);
    if (n >= bytes.size())
        return text;
    return cp932::decode(bytes.constData() + (bytes.size() - n), n);
}

QString AnsiMidB(const QString& text, int start, int n)
{
    if (start < 1)
        vb::raise(vb::ErrNo::InvalidProcedureCall);
    checkCount(n);
    const QByteArray bytes = cp932::encode(text);
    const qsizetype from = start - 1;
    if (from >= bytes.size())
        return QString();
    const qsizetype count = std::min<qsizetype>(n, bytes.size() - from);
    return cp932::decode(bytes.constData() + from, count);
}

int AnsiLenB(const QString& text)
{
    return static_cast<int>(cp932::byteLength(text));
}

int AnsiInStrB(const QString& text, const QString& sought)
{
    if (text.isEmpty())
        return 0;
    if (sought.isEmpty())
        return 1;
    // Byte by byte, as the column code expects: a match may start on the
    // second byte of a double-byte character.
    const qsizetype at = cp932::encode(text).indexOf(cp932::encode(sought));
    return at < 0 ? 0 : static_cast<int>(at + 1);
}

} // namespace basUnicode
