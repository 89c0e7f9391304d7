/*
 * Reads and writes strings and variants in a fixed binary layout. A string is a 16-bit byte count
 * followed by its CP932 bytes; a variant is a 16-byte cell made of a 2-byte tag, 6 filler bytes
 * and 8 bytes for the value. The reader moves a position through its data and the writer appends
 * to its buffer, so values must be read in the order they were written. Bad input and unsupported
 * values end in vb::raise.
 */
#include "io/binaryio.h"

#include "text/cp932.h"

namespace vbio {

namespace detail {
void raisePastEnd()
{
    vb::raise(vb::ErrNo::InputPastEndOfFile);
}

void raiseOverflow()
{
    vb::raise(vb::ErrNo::Overflow);
}
} // namespace detail

namespace {

constexpr qsizetype kVariantCellSize = 16;

// These numbers are stored in the data, so changing one makes existing cells unreadable.
enum VariantTag : int16_t {
    TagEmpty = 0,
    TagNull = 1,
    TagInteger = 2,
    TagLong = 3,
    TagSingle = 4,
    TagDouble = 5,
    TagCurrency = 6,
    TagBoolean = 11,
    TagByte = 17,
};

} // namespace

QByteArray BinaryReader::readBytes(qsizetype n)
{
    if (n < 0 || n > remaining())
        detail::raisePastEnd();
    QByteArray out(data_ + pos_, n);
    pos_ += n;
    return out;
}

QString BinaryReader::readStr()
{
    const qsizetype start = pos_;
    const int16_t n = readInt16();
    if (n < 0 || n > remaining()) {
        // Goes back to before the count, so a failed read does not leave the position inside the
        // string.
        pos_ = start;
        detail::raisePastEnd();
    }
    QString text = n == 0 ? QString() : cp932::decode(data_ + pos_, n);
    pos_ += n;
    return text;
}

QVariant BinaryReader::readVariant()
{
    // Checking the whole cell first means that no value read below can run past the end.
    if (remaining() < kVariantCellSize)
        detail::raisePastEnd();
    const qsizetype start = pos_;
    const int16_t tag = readInt16();
    skip(6);
    QVariant value;
    switch (tag) {
    case TagEmpty:
        break;
    case TagNull:
        // Null is a valid QVariant holding nullptr, while Empty stays invalid; writeVariant tells
        // them apart by this.
        value = QVariant::fromValue(nullptr);
        break;
    case TagInteger:
        // Kept as short, since an int would be written back as TagLong.
        value = QVariant::fromValue<short>(readInt16());
        break;
    case TagLong:
        value = QVariant(static_cast<int>(readInt32()));
        break;
    case TagSingle:
        value = QVariant(readSingle());
        break;
    case TagDouble:
        value = QVariant(readDouble());
        break;
    case TagCurrency:
        value = QVariant(static_cast<qlonglong>(readCurrency()));
        break;
    case TagBoolean:
        value = QVariant(readBool());
        break;
    case TagByte:
        value = QVariant::fromValue<uchar>(readByte());
        break;
    default:
        pos_ = start;
        vb::raise(vb::ErrNo::TypeMismatch);
    }
    // Skips the unused value bytes: an Integer ends at start + 10, the next cell begins at start +
    // 16.
    pos_ = start + kVariantCellSize;
    return value;
}

void BinaryWriter::writeVariant(const QVariant& value)
{
    int16_t tag = TagEmpty;
    // Collects the value separately, so its size is known for the padding and an unsupported type
    // raises before anything is appended.
    BinaryWriter data;
    if (value.isValid()) {
        switch (value.typeId()) {
        case QMetaType::Nullptr:
            tag = TagNull;
            break;
        case QMetaType::Short:
            tag = TagInteger;
            data.writeInt16(static_cast<int16_t>(value.value<short>()));
            break;
        case QMetaType::Int:
            tag = TagLong;
            data.writeInt32(value.toInt());
            break;
        case QMetaType::Float:
            tag = TagSingle;
            data.writeSingle(value.toFloat());
            break;
        case QMetaType::Double:
            tag = TagDouble;
            data.writeDouble(value.toDouble());
            break;
        case QMetaType::LongLong:
            tag = TagCurrency;
            data.writeCurrency(value.toLongLong());
            break;
        case QMetaType::Bool:
            tag = TagBoolean;
            data.writeBool(value.toBool());
            break;
        case QMetaType::UChar:
            tag = TagByte;
            data.writeByte(value.value<uchar>());
            break;
        default:
            vb::raise(vb::ErrNo::TypeMismatch);
        }
    }
    writeInt16(tag);
    bytes_.append(6, '\0');
    bytes_.append(data.bytes());
    // Fills the value part to 8 bytes: 6 zeros after an Integer, 8 for Empty or Null.
    bytes_.append(8 - data.size(), '\0');
}

void BinaryWriter::writeStr(const QString& text)
{
    const QByteArray bytes = cp932::encode(text);
    // The limit is the largest 16-bit count and applies to encoded bytes: 20000 two-byte
    // characters make 40000 and raise.
    if (bytes.size() > 32767)
        detail::raiseOverflow();
    writeInt16(static_cast<int16_t>(bytes.size()));
    bytes_.append(bytes);
}

} // namespace vbio
