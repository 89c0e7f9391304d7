/*
 * Translates between Frame values and the bytes on the wire. encodeFrame builds a body and puts
 * its length in front; FrameReader::next checks that length, waits until the whole body is
 * buffered, and lets readFields take it apart through a BodyReader. The switches in encodeFrame
 * and readFields must list the same fields in the same order for each type, or the two ends stop
 * understanding each other.
 */
#include "platform/ipc/ddeframe.h"

#include <QtEndian>

namespace ipc {

namespace {

void putU16(QByteArray& out, uint16_t v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void putU32(QByteArray& out, uint32_t v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

void putName(QByteArray& out, const QByteArray& name)
{
    putU16(out, uint16_t(name.size()));
    out.append(name);
}

void putData(QByteArray& out, const QByteArray& data)
{
    putU32(out, uint32_t(data.size()));
    out.append(data);
}

// Reads the fields of one frame body; false when a field runs past the end
// or bytes are left over.
class BodyReader {
public:
    explicit BodyReader(QByteArrayView body) : body_(body) {}
    bool u16(uint16_t& v)
    {
        // Comparing with what is left, before reading, keeps a short body from being read past its
        // end.
        if (body_.size() - pos_ < 2)
            return false;
        v = qFromLittleEndian<uint16_t>(body_.data() + pos_);
        pos_ += 2;
        return true;
    }
    bool u32(uint32_t& v)
    {
        if (body_.size() - pos_ < 4)
            return false;
        v = qFromLittleEndian<uint32_t>(body_.data() + pos_);
        pos_ += 4;
        return true;
    }
    bool bytes(QByteArray& out, qsizetype n)
    {
        if (body_.size() - pos_ < n)
            return false;
        // Copies the bytes out of the view, because the buffer behind it is changed once the frame
        // has been parsed.
        out = body_.sliced(pos_, n).toByteArray();
        pos_ += n;
        return true;
    }
    bool name(QByteArray& out)
    {
        uint16_t n = 0;
        return u16(n) && bytes(out, n);
    }
    bool data(QByteArray& out)
    {
        uint32_t n = 0;
        return u32(n) && bytes(out, n);
    }
    bool atEnd() const { return pos_ == body_.size(); }

private:
    QByteArrayView body_;
    qsizetype pos_ = 0;
};

// Takes the fields in wire order and stops at the first that does not fit. An unknown type fails,
// which next reports as Broken.
bool readFields(BodyReader& r, Frame& f)
{
    switch (f.type) {
    case FrameConnect:
        return r.name(f.name1) && r.name(f.name2);
    case FrameAdvStart:
    case FrameRequest:
        return r.name(f.name1) && r.u16(f.format);
    case FrameAdvStop:
        return r.name(f.name1);
    case FrameExecute:
        return r.data(f.data);
    case FramePoke:
        return r.name(f.name1) && r.u16(f.format) && r.data(f.data);
    case FrameDisconnect:
        return true;
    case FrameResult:
        return r.u16(f.code);
    case FrameAdvData:
        return r.name(f.name1) && r.data(f.data);
    default:
        return false;
    }
}

} // namespace

QByteArray encodeFrame(const Frame& f)
{
    // The body is built first because its length has to precede it. A result frame has 1 + 4 + 2 =
    // 7 body bytes, so 11 go out.
    QByteArray body;
    body.append(char(f.type));
    putU32(body, f.sequence);
    switch (f.type) {
    case FrameConnect:
        putName(body, f.name1);
        putName(body, f.name2);
        break;
    case FrameAdvStart:
    case FrameRequest:
        putName(body, f.name1);
        putU16(body, f.format);
        break;
    case FrameAdvStop:
        putName(body, f.name1);
        break;
    case FrameExecute:
        putData(body, f.data);
        break;
    case FramePoke:
        putName(body, f.name1);
        putU16(body, f.format);
        putData(body, f.data);
        break;
    case FrameResult:
        putU16(body, f.code);
        break;
    case FrameAdvData:
        putName(body, f.name1);
        putData(body, f.data);
        break;
    // FrameDisconnect ends up here: it has no fields, so its body is just type and sequence.
    default:
        break;
    }
    QByteArray out;
    putU32(out, uint32_t(body.size()));
    out.append(body);
    return out;
}

FrameReader::Status FrameReader::next(Frame& frame)
{
    if (buffer_.size() < 4)
        return NeedMore;
    const uint32_t length = qFromLittleEndian<uint32_t>(buffer_.constData());
    // Checked before waiting for the body, so a bad length is refused as soon as its four bytes
    // are in. Five is the smallest body: the type byte and the four of the sequence.
    if (length > MaxFrameLength || length < 5)
        return Broken;
    if (uint32_t(buffer_.size() - 4) < length)
        return NeedMore;
    const QByteArrayView body(buffer_.constData() + 4, length);
    Frame f;
    f.type = uint8_t(body[0]);
    f.sequence = qFromLittleEndian<uint32_t>(body.data() + 1);
    BodyReader r(body.sliced(5));
    // Leftover bytes are as wrong as missing ones. On Broken the buffer keeps the bad frame and
    // the caller's frame is untouched, so asking again gives Broken again.
    if (!readFields(r, f) || !r.atEnd())
        return Broken;
    // Must come after parsing, since body is a view into buffer_. Bytes of following frames move
    // to the front for the next call.
    buffer_.remove(0, 4 + length);
    frame = std::move(f);
    return Ready;
}

} // namespace ipc
