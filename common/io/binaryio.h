#pragma once
// Typed little-endian access to the bytes of a binary file held in memory: the
// value forms of the project data file (Integer 2 bytes, Long 4, Single 4,
// Double 8, Currency 8, Boolean 2 as 0 / -1, Byte 1, a text as a 16-bit byte
// count followed by that many CP932 bytes, and a Variant as a 16-byte cell).
//
// A read that would pass the end of the data raises vb::VbError
// InputPastEndOfFile (62) and leaves the position where it was, so a loader
// never reads beyond what the file holds and never trusts a count it has not
// checked against the bytes left. A real number that is not finite raises
// Overflow (6) the same way.

#include "common/vb/vberror.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace vbio {

namespace detail {
[[noreturn]] void raisePastEnd();
[[noreturn]] void raiseOverflow();

// Fixed-width value types of the file and their widths on disk.
template <class T> struct Width { static constexpr bool fixed = false; };
template <> struct Width<int16_t> { static constexpr bool fixed = true; static constexpr int bytes = 2; };
template <> struct Width<int32_t> { static constexpr bool fixed = true; static constexpr int bytes = 4; };
template <> struct Width<int64_t> { static constexpr bool fixed = true; static constexpr int bytes = 8; };
template <> struct Width<uint8_t> { static constexpr bool fixed = true; static constexpr int bytes = 1; };
template <> struct Width<float> { static constexpr bool fixed = true; static constexpr int bytes = 4; };
template <> struct Width<double> { static constexpr bool fixed = true; static constexpr int bytes = 8; };
template <> struct Width<bool> { static constexpr bool fixed = true; static constexpr int bytes = 2; };
template <class T, std::size_t N> struct Width<std::array<T, N>> {
    static constexpr bool fixed = Width<T>::fixed;
    static constexpr int bytes = fixed ? Width<T>::bytes * static_cast<int>(N) : 0;
};

template <class T> inline T loadLE(const char* p)
{
    static_assert(std::is_trivially_copyable_v<T>);
    T v;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&v, p, sizeof(T));
    } else {
        char tmp[sizeof(T)];
        for (std::size_t i = 0; i < sizeof(T); ++i)
            tmp[i] = p[sizeof(T) - 1 - i];
        std::memcpy(&v, tmp, sizeof(T));
    }
    return v;
}

template <class T> inline void storeLE(char* p, T v)
{
    static_assert(std::is_trivially_copyable_v<T>);
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(p, &v, sizeof(T));
    } else {
        char tmp[sizeof(T)];
        std::memcpy(tmp, &v, sizeof(T));
        for (std::size_t i = 0; i < sizeof(T); ++i)
            p[i] = tmp[sizeof(T) - 1 - i];
    }
}
} // namespace detail

class BinaryReader {
public:
    BinaryReader() = default;
    // Shares the bytes (QByteArray is implicitly shared; nothing is copied).
    explicit BinaryReader(const QByteArray& bytes) : bytes_(bytes), data_(bytes_.constData()), size_(bytes_.size()) {}

    qsizetype position() const { return pos_; }
    qsizetype size() const { return size_; }
    qsizetype remaining() const { return size_ - pos_; }
    bool atEnd() const { return pos_ >= size_; }
    // Moves to an absolute position 0..size(); outside that range raises 62.
    void seek(qsizetype pos)
    {
        if (pos < 0 || pos > size_)
            detail::raisePastEnd();
        pos_ = pos;
    }
    void skip(qsizetype n) { seek(n < 0 || n > remaining() ? -1 : pos_ + n); }

    int16_t readInt16() { return fixed<int16_t>(); }
    int32_t readInt32() { return fixed<int32_t>(); }
    // Single and Double. The program never writes a value that is not finite,
    // so NaN or infinity in a file is damage: it raises vb::VbError Overflow
    // (6) and the position stays where it was.
    float readSingle() { return real<float>(); }
    double readDouble() { return real<double>(); }
    // Currency: the value times 10 000 as a signed 64-bit number.
    int64_t readCurrency() { return fixed<int64_t>(); }
    uint8_t readByte() { return fixed<uint8_t>(); }
    // Boolean (2 bytes): any non-zero pattern is true.
    bool readBool() { return fixed<int16_t>() != 0; }
    // Boolean as stored (-1, 0, or whatever pattern the file holds).
    int16_t readBoolRaw() { return fixed<int16_t>(); }
    // n raw bytes; n < 0 or more than is left raises 62.
    QByteArray readBytes(qsizetype n);
    // Text: 16-bit byte count, then CP932 bytes. A negative count or one larger
    // than what is left raises 62 and reads nothing (not even the count).
    QString readStr();
    // Variant cell (see writeVariant). A tag no cell holds raises
    // vb::VbError TypeMismatch (13) and reads nothing.
    QVariant readVariant();

    // Generic forms for records: get(x) reads x in its file form; a std::array
    // of fixed-width values is checked as a whole before anything is read.
    void get(int16_t& v) { v = readInt16(); }
    void get(int32_t& v) { v = readInt32(); }
    void get(int64_t& v) { v = readCurrency(); }
    void get(uint8_t& v) { v = readByte(); }
    void get(float& v) { v = readSingle(); }
    void get(double& v) { v = readDouble(); }
    void get(bool& v) { v = readBool(); }
    void get(QString& v) { v = readStr(); }
    void get(QVariant& v) { v = readVariant(); }
    template <class T, std::size_t N> void get(std::array<T, N>& a)
    {
        if constexpr (detail::Width<std::array<T, N>>::fixed) {
            if (remaining() < detail::Width<std::array<T, N>>::bytes)
                detail::raisePastEnd();
        }
        for (T& e : a)
            get(e);
    }

private:
    template <class T> T fixed()
    {
        constexpr int w = detail::Width<T>::bytes;
        if (size_ - pos_ < w)
            detail::raisePastEnd();
        const char* p = data_ + pos_;
        pos_ += w;
        if constexpr (std::is_same_v<T, uint8_t>)
            return static_cast<uint8_t>(*p);
        else
            return detail::loadLE<T>(p);
    }

    template <class T> T real()
    {
        const qsizetype at = pos_;
        const T v = fixed<T>();
        if (!std::isfinite(v)) {
            pos_ = at;
            detail::raiseOverflow();
        }
        return v;
    }

    QByteArray bytes_;
    const char* data_ = nullptr;
    qsizetype size_ = 0;
    qsizetype pos_ = 0;
};

class BinaryWriter {
public:
    BinaryWriter() = default;
    // Pre-sizes the buffer for a file of about this many bytes.
    explicit BinaryWriter(qsizetype expectedSize) { bytes_.reserve(expectedSize); }

    const QByteArray& bytes() const { return bytes_; }
    QByteArray take() { return std::move(bytes_); }
    qsizetype size() const { return bytes_.size(); }

    void writeInt16(int16_t v) { fixed(v); }
    void writeInt32(int32_t v) { fixed(v); }
    void writeSingle(float v) { fixed(v); }
    void writeDouble(double v) { fixed(v); }
    void writeCurrency(int64_t v) { fixed(v); }
    void writeByte(uint8_t v) { bytes_.append(static_cast<char>(v)); }
    // Boolean: true as -1, false as 0, 2 bytes.
    void writeBool(bool v) { fixed<int16_t>(v ? -1 : 0); }
    void writeBytes(const QByteArray& b) { bytes_.append(b); }
    void writeBytes(const char* data, qsizetype n) { bytes_.append(data, n); }
    // Text: 16-bit byte count, then the CP932 bytes. More than 32 767 bytes
    // raises vb::VbError Overflow (6) and writes nothing.
    void writeStr(const QString& text);
    // Variant: a cell of 16 bytes laid out as the Variant itself: the 2-byte
    // type tag, 6 bytes of 0, then the value in the first bytes of the last 8
    // (the rest 0). Tags: Empty 0, Null 1, Integer 2, Long 3, Single 4,
    // Double 5, Currency 6 (held as its value times 10 000 in a qlonglong),
    // Boolean 11 (-1 / 0), Byte 17. A text or any other content does not fit
    // a cell: raises vb::VbError TypeMismatch (13) and writes nothing.
    void writeVariant(const QVariant& value);

    void put(int16_t v) { writeInt16(v); }
    void put(int32_t v) { writeInt32(v); }
    void put(int64_t v) { writeCurrency(v); }
    void put(uint8_t v) { writeByte(v); }
    void put(float v) { writeSingle(v); }
    void put(double v) { writeDouble(v); }
    void put(bool v) { writeBool(v); }
    void put(const QString& v) { writeStr(v); }
    void put(const QVariant& v) { writeVariant(v); }
    void put(const char*) = delete; // would silently become a Boolean
    template <class T, std::size_t N> void put(const std::array<T, N>& a)
    {
        for (const T& e : a)
            put(e);
    }

private:
    template <class T> void fixed(T v)
    {
        char buf[sizeof(T)];
        detail::storeLE<T>(buf, v);
        bytes_.append(buf, static_cast<qsizetype>(sizeof(T)));
    }

    QByteArray bytes_;
};

} // namespace vbio
