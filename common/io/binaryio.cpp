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
        pos_ = start;
        detail::raisePastEnd();
    }
    QString text = n == 0 ? QString() : cp932::decode(data_ + pos_, n);
    pos_ += n;
    return text;
}

void BinaryWriter::writeStr(const QString& text)
{
    const QByteArray bytes = cp932::encode(text);
    if (bytes.size() > 32767)
        detail::raiseOverflow();
    writeInt16(static_cast<int16_t>(bytes.size()));
    bytes_.append(bytes);
}

} // namespace vbio
