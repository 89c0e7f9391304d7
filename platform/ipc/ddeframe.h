#pragma once
// The frames of the local exchange protocol (docs/ipc.md). A frame is a
// 32-bit little-endian length of the rest, a type byte, a 32-bit sequence
// number and the fields of its type: a name is a 16-bit length and ASCII
// bytes, data a 32-bit length and the bytes as the client sent them, a
// format or result code 16 bits. A frame longer than MaxFrameLength is
// refused unread.

#include <QByteArray>

#include <cstdint>

namespace ipc {

enum FrameType : uint8_t {
    FrameConnect = 1,    // service, topic
    FrameAdvStart = 2,   // item, format
    FrameAdvStop = 3,    // item
    FrameRequest = 4,    // item, format
    FrameExecute = 5,    // data
    FramePoke = 6,       // item, format, data
    FrameDisconnect = 7, // nothing
    FrameResult = 0x81,  // code (the sequence of the answered frame)
    FrameAdvData = 0x82, // item, data
};

// Result codes.
constexpr uint16_t ResultNull = 0;
constexpr uint16_t ResultTrue = 1;
constexpr uint16_t ResultFack = 0x8000;

// Longest length field accepted (the rest of a frame after the length).
constexpr uint32_t MaxFrameLength = 64 * 1024;

struct Frame {
    uint8_t type = 0;
    uint32_t sequence = 0;
    QByteArray name1;      // service or item
    QByteArray name2;      // topic (connect only)
    uint16_t format = 1;   // clipboard format (1 text)
    uint16_t code = 0;     // result code
    QByteArray data;
};

QByteArray encodeFrame(const Frame& frame);

// Collects the bytes of one connection and cuts frames from them.
class FrameReader {
public:
    enum Status { NeedMore, Ready, Broken };
    void append(const QByteArray& bytes) { buffer_ += bytes; }
    // Ready: frame holds the next frame. NeedMore: wait for bytes. Broken:
    // an oversized or malformed frame; the connection is to be closed.
    Status next(Frame& frame);

private:
    QByteArray buffer_;
};

} // namespace ipc
