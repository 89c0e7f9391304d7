#include "reaction/record/haninfio.h"

#include "common/vb/vberror.h"

namespace hanrec {

namespace {

constexpr qsizetype VariantCellSize = 16;

enum VarTag : int16_t {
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

struct Writer {
    vbio::BinaryWriter& w;

    template <class T, int Lo, int Hi>
    void operator()(const char*, const vb::Array<T, Lo, Hi>& a) { for (const T& e : a.items) put(e); }
    template <class T, int D, int K>
    void operator()(const char*, const vb::Matrix<T, D, K>& a) { for (const T& e : a.items) put(e); }
    template <class T>
    void operator()(const char*, const T& v) { put(v); }

    template <class T> void put(const T& v) { w.put(v); }
    void put(const QVariant& v) { PutVariant(w, v); }
};

struct Reader {
    vbio::BinaryReader& r;

    template <class T, int Lo, int Hi>
    void operator()(const char*, vb::Array<T, Lo, Hi>& a) { for (T& e : a.items) get(e); }
    template <class T, int D, int K>
    void operator()(const char*, vb::Matrix<T, D, K>& a) { for (T& e : a.items) get(e); }
    template <class T>
    void operator()(const char*, T& v) { get(v); }

    template <class T> void get(T& v) { r.get(v); }
    void get(QVariant& v) { v = GetVariant(r); }
};

} // namespace

void PutVariant(vbio::BinaryWriter& w, const QVariant& value)
{
    int16_t tag = TagEmpty;
    vbio::BinaryWriter data;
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
    w.writeInt16(tag);
    w.writeBytes(QByteArray(6, '\0'));
    w.writeBytes(data.bytes());
    w.writeBytes(QByteArray(8 - data.size(), '\0'));
}

QVariant GetVariant(vbio::BinaryReader& r)
{
    if (r.remaining() < VariantCellSize)
        r.skip(VariantCellSize); // raises "input past end of file"
    const qsizetype start = r.position();
    const int16_t tag = r.readInt16();
    r.skip(6);
    QVariant value;
    switch (tag) {
    case TagEmpty:
        break;
    case TagNull:
        value = QVariant::fromValue(nullptr);
        break;
    case TagInteger:
        value = QVariant::fromValue<short>(r.readInt16());
        break;
    case TagLong:
        value = QVariant(static_cast<int>(r.readInt32()));
        break;
    case TagSingle:
        value = QVariant(r.readSingle());
        break;
    case TagDouble:
        value = QVariant(r.readDouble());
        break;
    case TagCurrency:
        value = QVariant(static_cast<qlonglong>(r.readCurrency()));
        break;
    case TagBoolean:
        value = QVariant(r.readBool());
        break;
    case TagByte:
        value = QVariant::fromValue<uchar>(r.readByte());
        break;
    default:
        r.seek(start);
        vb::raise(vb::ErrNo::TypeMismatch);
    }
    r.seek(start + VariantCellSize);
    return value;
}

void PutHanInf(vbio::BinaryWriter& w, const typHanInf& rec)
{
    // Built apart, so that a member that cannot be written leaves w as it was.
    vbio::BinaryWriter part(1400);
    visitHanInfMembers(rec, Writer{part});
    w.writeBytes(part.bytes());
}

void GetHanInf(vbio::BinaryReader& r, typHanInf& rec)
{
    const qsizetype start = r.position();
    typHanInf read;
    try {
        visitHanInfMembers(read, Reader{r});
    } catch (...) {
        r.seek(start);
        throw;
    }
    rec = std::move(read);
}

void PutHan2Inf(vbio::BinaryWriter& w, const typHan2Inf& rec)
{
    visitHan2InfMembers(rec, Writer{w});
}

void GetHan2Inf(vbio::BinaryReader& r, typHan2Inf& rec)
{
    const qsizetype start = r.position();
    typHan2Inf read;
    try {
        visitHan2InfMembers(read, Reader{r});
    } catch (...) {
        r.seek(start);
        throw;
    }
    rec = read;
}

} // namespace hanrec
