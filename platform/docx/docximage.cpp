/*
 * Recognises a PNG, JPEG or GIF by its leading bytes and takes the pixel size and any stated
 * resolution from its header fields. readImageInfo tries the readers in turn on one scratch
 * ImageInfo and hands it over only on success, so the caller's info is unchanged on failure. The
 * be32 and be16 helpers do no bounds check; the readers compare the offset with the size of the
 * bytes before calling them.
 */
#include "docx/docximage.h"

namespace docx {

namespace {

quint32 be32(const QByteArray& b, qsizetype i)
{
    return (quint32(quint8(b[i])) << 24) | (quint32(quint8(b[i + 1])) << 16) | (quint32(quint8(b[i + 2])) << 8)
        | quint32(quint8(b[i + 3]));
}

quint16 be16(const QByteArray& b, qsizetype i)
{
    return quint16((quint8(b[i]) << 8) | quint8(b[i + 1]));
}

bool readPng(const QByteArray& b, ImageInfo& info)
{
    if (b.size() < 33 || !b.startsWith("\x89PNG\r\n\x1a\n") || b.mid(12, 4) != "IHDR")
        return false;
    info.extension = QStringLiteral("png");
    info.contentType = QStringLiteral("image/png");
    info.width = int(be32(b, 16));
    info.height = int(be32(b, 20));
    // Chunks start after the 8-byte signature. A chunk takes 12 bytes besides its data (length,
    // type, checksum), so IHDR with its 13 data bytes leads from 8 to 33.
    qsizetype at = 8;
    while (at + 8 <= b.size()) {
        const quint32 len = be32(b, at);
        const QByteArray type = b.mid(at + 4, 4);
        if (type == "pHYs" && len >= 9 && at + 8 + 9 <= b.size()) {
            const quint32 x = be32(b, at + 8);
            const quint32 y = be32(b, at + 12);
            // Unit 1 means pixels per metre: 3780 gives 3780 × 0.0254 = 96.012 dpi. With another
            // unit the default of 96 stays.
            if (quint8(b[at + 16]) == 1 && x > 0 && y > 0) {
                info.dpiX = x * 0.0254;
                info.dpiY = y * 0.0254;
            }
            break;
        }
        if (type == "IDAT" || type == "IEND")
            break;
        at += 12 + qsizetype(len);
    }
    return info.width > 0 && info.height > 0;
}

bool readJpeg(const QByteArray& b, ImageInfo& info)
{
    if (b.size() < 4 || quint8(b[0]) != 0xFF || quint8(b[1]) != 0xD8)
        return false;
    info.extension = QStringLiteral("jpeg");
    info.contentType = QStringLiteral("image/jpeg");
    qsizetype at = 2;
    while (at + 4 <= b.size()) {
        if (quint8(b[at]) != 0xFF)
            return false;
        const quint8 marker = quint8(b[at + 1]);
        // Fill bytes of 0xFF may stand before a marker, so step one byte and look again.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        const quint16 len = be16(b, at + 2);
        if (marker == 0xE0 && len >= 14 && at + 16 <= b.size() && b.mid(at + 4, 5) == QByteArray("JFIF\0", 5)) {
            const quint8 units = quint8(b[at + 11]);
            const quint16 x = be16(b, at + 12);
            const quint16 y = be16(b, at + 14);
            if (x > 0 && y > 0 && (units == 1 || units == 2)) {
                // Unit 2 counts dots per centimetre: 118 becomes 299.72 dpi.
                info.dpiX = units == 1 ? x : x * 2.54;
                info.dpiY = units == 1 ? y : y * 2.54;
            }
        }
        // 0xC4, 0xC8 and 0xCC lie within the range of the frame headers but are none, so no size
        // is read from them.
        const bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (sof && at + 9 <= b.size()) {
            info.height = be16(b, at + 5);
            info.width = be16(b, at + 7);
            return info.width > 0 && info.height > 0;
        }
        // The length counts its own two bytes but not the two of the marker.
        at += 2 + len;
    }
    return false;
}

bool readGif(const QByteArray& b, ImageInfo& info)
{
    if (b.size() < 10 || !(b.startsWith("GIF87a") || b.startsWith("GIF89a")))
        return false;
    info.extension = QStringLiteral("gif");
    info.contentType = QStringLiteral("image/gif");
    // GIF stores its sizes low byte first, so be16 does not fit here.
    info.width = quint8(b[6]) | (quint8(b[7]) << 8);
    info.height = quint8(b[8]) | (quint8(b[9]) << 8);
    return info.width > 0 && info.height > 0;
}

} // namespace

bool readImageInfo(const QByteArray& bytes, ImageInfo& info)
{
    ImageInfo found;
    if (readPng(bytes, found) || readJpeg(bytes, found) || readGif(bytes, found)) {
        info = found;
        return true;
    }
    return false;
}

} // namespace docx
