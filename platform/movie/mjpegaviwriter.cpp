#include "movie/mjpegaviwriter.h"

#include "common/io/atomicfile.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QSaveFile>
#include <QtEndian>

#include <algorithm>

namespace movie {

namespace {

// Header layout: RIFF 'AVI ' { LIST hdrl { avih, LIST strl { strh, strf } },
// LIST movi { '00dc' frames }, idx1 }. The header has a fixed size, so the
// fields completed by finish() stand at fixed positions.
constexpr int64_t kRiffSizePos = 4;
constexpr int64_t kTotalFramesPos = 48;      // avih dwTotalFrames
constexpr int64_t kMaxBytesPerSecPos = 36;   // avih dwMaxBytesPerSec
constexpr int64_t kAvihBufferPos = 60;       // avih dwSuggestedBufferSize
constexpr int64_t kStreamLengthPos = 140;    // strh dwLength
constexpr int64_t kStreamBufferPos = 144;    // strh dwSuggestedBufferSize
constexpr uint32_t kAvifHasIndex = 0x10;
constexpr uint32_t kAviifKeyframe = 0x10;

void u32(QByteArray& b, uint32_t v)
{
    char le[4];
    qToLittleEndian(v, le);
    b.append(le, 4);
}

void u16(QByteArray& b, uint16_t v)
{
    char le[2];
    qToLittleEndian(v, le);
    b.append(le, 2);
}

void fourcc(QByteArray& b, const char* code)
{
    b.append(code, 4);
}

QByteArray header(int width, int height, int fps)
{
    const auto w = uint32_t(width);
    const auto h = uint32_t(height);
    QByteArray b;
    fourcc(b, "RIFF");
    u32(b, 0); // completed by finish()
    fourcc(b, "AVI ");

    fourcc(b, "LIST");
    u32(b, 192);
    fourcc(b, "hdrl");
    fourcc(b, "avih");
    u32(b, 56);
    u32(b, uint32_t(1000000 / fps)); // microseconds a frame
    u32(b, 0);                       // max bytes a second, by finish()
    u32(b, 0);                       // padding granularity
    u32(b, kAvifHasIndex);
    u32(b, 0);                       // total frames, by finish()
    u32(b, 0);                       // initial frames
    u32(b, 1);                       // streams
    u32(b, 0);                       // suggested buffer, by finish()
    u32(b, w);
    u32(b, h);
    for (int i = 0; i < 4; ++i)
        u32(b, 0);

    fourcc(b, "LIST");
    u32(b, 116);
    fourcc(b, "strl");
    fourcc(b, "strh");
    u32(b, 56);
    fourcc(b, "vids");
    fourcc(b, "MJPG");
    u32(b, 0);          // flags
    u16(b, 0);          // priority
    u16(b, 0);          // language
    u32(b, 0);          // initial frames
    u32(b, 1);          // scale
    u32(b, uint32_t(fps)); // rate: fps / 1 frames a second
    u32(b, 0);          // start
    u32(b, 0);          // length in frames, by finish()
    u32(b, 0);          // suggested buffer, by finish()
    u32(b, 0xFFFFFFFFu); // quality: default
    u32(b, 0);          // sample size: varies
    u16(b, 0);
    u16(b, 0);
    u16(b, uint16_t(w));
    u16(b, uint16_t(h));

    fourcc(b, "strf"); // BITMAPINFOHEADER
    u32(b, 40);
    u32(b, 40);
    u32(b, w);
    u32(b, h);
    u16(b, 1);  // planes
    u16(b, 24); // bits a pixel of the decoded image
    fourcc(b, "MJPG");
    u32(b, w * h * 3);
    u32(b, 0);
    u32(b, 0);
    u32(b, 0);
    u32(b, 0);

    fourcc(b, "LIST");
    u32(b, 4); // movi list size, by finish()
    fourcc(b, "movi");
    return b;
}

} // namespace

MjpegAviWriter::MjpegAviWriter() = default;

MjpegAviWriter::~MjpegAviWriter()
{
    cancel();
}

bool MjpegAviWriter::fail(const QString& reason)
{
    failed_ = true;
    error_ = QStringLiteral("動画ファイル %1 を書き込めません。\r%2").arg(QDir::toNativeSeparators(path_), reason);
    return false;
}

bool MjpegAviWriter::write(const QByteArray& bytes)
{
    if (file_->write(bytes) != bytes.size())
        return fail(file_->errorString());
    written_ += bytes.size();
    return true;
}

bool MjpegAviWriter::patch(int64_t pos, uint32_t value)
{
    QByteArray b;
    u32(b, value);
    if (!file_->seek(pos) || file_->write(b) != 4)
        return fail(file_->errorString());
    return true;
}

bool MjpegAviWriter::open(const QString& path, int width, int height, int fps)
{
    cancel();
    path_ = path;
    error_.clear();
    failed_ = false;
    frames_.clear();
    largestFrame_ = 0;
    written_ = 0;
    if (width < 1 || width > 65535 || height < 1 || height > 65535)
        return fail(QStringLiteral("画像の大きさ %1 × %2 は扱えません。").arg(width).arg(height));
    if (fps < 1 || fps > 1000)
        return fail(QStringLiteral("コマ数 %1 (毎秒) は扱えません。").arg(fps));
    if (!QImageWriter::supportedImageFormats().contains("jpeg"))
        return fail(QStringLiteral("JPEG 画像を書き出せません。"));
    width_ = width;
    height_ = height;
    fps_ = fps;

    file_ = std::make_unique<QSaveFile>(path);
    if (!file_->open(QIODevice::WriteOnly)) {
        const QString reason = file_->errorString();
        file_.reset();
        return fail(reason);
    }
    const QByteArray head = header(width, height, fps);
    moviListPos_ = head.size() - 8;
    if (!write(head)) {
        cancel();
        return false;
    }
    return true;
}

QByteArray MjpegAviWriter::encode(const QImage& image) const
{
    QImage frame = image;
    if (frame.size() != QSize(width_, height_)) {
        frame = frame.scaled(width_, height_, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        frame = frame.copy((frame.width() - width_) / 2, (frame.height() - height_) / 2, width_, height_);
    }
    frame = frame.convertToFormat(QImage::Format_RGB888);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(kJpegQuality);
    if (!writer.write(frame))
        return {};
    return jpeg;
}

bool MjpegAviWriter::addFrame(const QImage& image)
{
    if (!file_ || failed_)
        return false;
    if (image.isNull())
        return fail(QStringLiteral("空の画像はコマにできません。"));
    const QByteArray jpeg = encode(image);
    if (jpeg.isEmpty())
        return fail(QStringLiteral("画像を JPEG に変換できません。"));

    const int64_t chunk = 8 + jpeg.size() + (jpeg.size() & 1);
    const int64_t index = 8 + 16 * int64_t(frames_.size() + 1);
    if (written_ + chunk + index > std::min(limit_, kMaxFileBytes))
        return fail(QStringLiteral("動画が大きくなりすぎます (上限 %1 MB)。").arg(std::min(limit_, kMaxFileBytes) >> 20));

    QByteArray b;
    b.reserve(int(chunk));
    fourcc(b, "00dc");
    u32(b, uint32_t(jpeg.size()));
    b.append(jpeg);
    if (jpeg.size() & 1)
        b.append('\0');
    const auto offset = uint32_t(written_ - (moviListPos_ + 4));
    if (!write(b))
        return false;
    frames_.push_back({offset, uint32_t(jpeg.size())});
    largestFrame_ = std::max(largestFrame_, uint32_t(jpeg.size()));
    return true;
}

bool MjpegAviWriter::finish()
{
    if (!file_) {
        if (error_.isEmpty())
            error_ = QStringLiteral("動画ファイルが開かれていません。");
        return false;
    }
    if (failed_) {
        cancel();
        return false;
    }
    const auto frameCount = uint32_t(frames_.size());
    const auto moviSize = uint32_t(written_ - (moviListPos_ + 4));
    QByteArray idx;
    fourcc(idx, "idx1");
    u32(idx, 16 * frameCount);
    for (const IndexEntry& e : frames_) {
        fourcc(idx, "00dc");
        u32(idx, kAviifKeyframe);
        u32(idx, e.offset);
        u32(idx, e.size);
    }
    const uint32_t buffer = largestFrame_ + 8;
    const bool ok = write(idx) && patch(kRiffSizePos, uint32_t(written_ - 8)) && patch(moviListPos_, moviSize)
        && patch(kTotalFramesPos, frameCount) && patch(kStreamLengthPos, frameCount)
        && patch(kMaxBytesPerSecPos, uint32_t(std::min<int64_t>(int64_t(buffer) * fps_, UINT32_MAX))) && patch(kAvihBufferPos, buffer)
        && patch(kStreamBufferPos, buffer);
    if (!ok) {
        cancel();
        return false;
    }
    QString reason;
    if (!vbio::commitSaveFile(*file_, &reason)) {
        file_.reset();
        return fail(reason);
    }
    file_.reset();
    return true;
}

void MjpegAviWriter::cancel()
{
    if (file_) {
        file_->cancelWriting();
        file_.reset();
    }
}

} // namespace movie
