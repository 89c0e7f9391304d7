/*
 * Packs and unpacks little-endian values in a byte buffer of fixed size. The typed writers go
 * through write, which advances length_, and the typed readers through read, which advances
 * cursor_; both ask fits first, so a refused value changes nothing. AddString and GetString check
 * count and text together to keep that true for their two parts.
 */
#include "platform/ipc/vmbytestream.h"

#include "common/vb/vberror.h"

#include <QtEndian>

#include <cstring>

namespace ipc {

namespace {

// True when count bytes from offset lie inside a buffer of size bytes (the
// first byte inside, and the last one too).
bool fits(int32_t offset, int64_t count, qsizetype size)
{
    // The sum is taken in 64 bits so that it cannot overflow. In 14 bytes, 4 bytes at offset 10
    // fit, but offset 14 fails even for a count of 0.
    return offset >= 0 && offset < size && int64_t(offset) + count <= int64_t(size);
}

} // namespace

void VmByteStream::SetSize(int32_t aSize)
{
    if (aSize < -1)
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    // Widened before adding 1, so the largest aSize does not overflow; -1 gives an empty buffer.
    buffer_ = QByteArray(qsizetype(aSize) + 1, '\0');
}

void VmByteStream::SetByteArray(const QByteArray& value)
{
    buffer_ = value;
    length_ = int32_t(value.size());
}

QByteArray VmByteStream::GetByteArray() const
{
    // The length can exceed the buffer after SetSize has made a smaller one, since SetSize leaves
    // length_ alone.
    if (length_ <= 0 || length_ > buffer_.size())
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    return buffer_.left(length_);
}

void VmByteStream::write(const char* bytes, int32_t count)
{
    if (!fits(length_, count, buffer_.size()))
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    std::memcpy(buffer_.data() + length_, bytes, size_t(count));
    length_ += count;
}

void VmByteStream::read(char* bytes, int32_t count)
{
    if (!fits(cursor_, count, buffer_.size()))
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    std::memcpy(bytes, buffer_.constData() + cursor_, size_t(count));
    cursor_ += count;
}

void VmByteStream::AddByte(uint8_t value) { write(reinterpret_cast<const char*>(&value), 1); }

void VmByteStream::AddInteger(int16_t value)
{
    char b[2];
    qToLittleEndian(value, b);
    write(b, 2);
}

void VmByteStream::AddLong(int32_t value)
{
    char b[4];
    qToLittleEndian(value, b);
    write(b, 4);
}

void VmByteStream::AddDouble(double value)
{
    char b[8];
    qToLittleEndian(value, b);
    write(b, 8);
}

void VmByteStream::AddString(const QString& value)
{
    const int64_t n = int64_t(value.size()) * 2;
    // The count and the text go in together or not at all.
    if (n > INT32_MAX - 4 || !fits(length_, 4 + n, buffer_.size()))
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    AddLong(int32_t(n));
    // An empty text is its count alone. Going on to write would raise when the count ended exactly
    // at the buffer's end, as fits refuses that offset.
    if (n == 0)
        return;
    QByteArray bytes(qsizetype(n), '\0');
    qToLittleEndian<char16_t>(value.utf16(), value.size(), bytes.data());
    write(bytes.constData(), int32_t(n));
}

uint8_t VmByteStream::GetByte()
{
    uint8_t v = 0;
    read(reinterpret_cast<char*>(&v), 1);
    return v;
}

int16_t VmByteStream::GetInteger()
{
    char b[2];
    read(b, 2);
    return qFromLittleEndian<int16_t>(b);
}

int32_t VmByteStream::GetLong()
{
    char b[4];
    read(b, 4);
    return qFromLittleEndian<int32_t>(b);
}

double VmByteStream::GetDouble()
{
    char b[8];
    read(b, 8);
    return qFromLittleEndian<double>(b);
}

QString VmByteStream::GetString()
{
    const int32_t start = cursor_;
    const int32_t n = GetLong();
    // Returns before the fits check, which would refuse an empty text at the very end of the
    // buffer.
    if (n == 0)
        return {};
    if (n < 0 || !fits(cursor_, n, buffer_.size())) {
        // Neither the count nor the text is taken.
        cursor_ = start;
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    }
    QString text(n / 2, Qt::Uninitialized);
    qFromLittleEndian<char16_t>(buffer_.constData() + cursor_, n / 2, text.data());
    // Advances by all n bytes: with n = 5 the text has 2 characters and the cursor still moves 5.
    cursor_ += n;
    return text;
}

} // namespace ipc
