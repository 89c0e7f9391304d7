#pragma once
// A byte buffer that typed values are packed into and read back from in
// order, little-endian: Byte (1), Integer (2), Long (4), Double (8) and
// String (a Long byte count, then the text's UTF-16LE code units, no
// terminator). The terrain product's messages are decoded with it.
//
// Writing and reading are independent: values are written at Length() and
// read at the read cursor; neither moves the other. The buffer never grows by
// itself: a writer makes room with SetSize, a reader hands over the bytes
// with SetByteArray. A value is placed or read only when all of its bytes lie
// inside the buffer; otherwise vb::VbError "subscript out of range" (9) is
// raised and nothing is written or read (length and cursor unchanged).

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace ipc {

class VmByteStream {
public:
    // A zero-filled buffer of aSize + 1 bytes; length and cursor unchanged.
    void SetSize(int32_t aSize);
    // A copy of value as the buffer; length becomes its size, the read
    // cursor stays where it was.
    void SetByteArray(const QByteArray& value);
    // A copy of bytes 0 to length - 1; raises 9 when the length is 0.
    QByteArray GetByteArray() const;

    void AddByte(uint8_t value);
    void AddInteger(int16_t value);
    void AddLong(int32_t value);
    void AddDouble(double value);
    void AddString(const QString& value);

    uint8_t GetByte();
    int16_t GetInteger();
    int32_t GetLong();
    double GetDouble();
    // n from a Long, then n bytes as UTF-16LE: an odd n gives n / 2
    // characters, its last byte read but not part of the text.
    QString GetString();

    void ResetReadCursor() { cursor_ = 0; }

    int32_t Length() const { return length_; }
    int32_t ReadCursor() const { return cursor_; }
    int32_t BufferSize() const { return int32_t(buffer_.size()); }

private:
    void write(const char* bytes, int32_t count);
    void read(char* bytes, int32_t count);

    QByteArray buffer_;
    int32_t length_ = 0;
    int32_t cursor_ = 0;
};

} // namespace ipc
