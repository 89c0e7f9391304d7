#pragma once
// A Motion-JPEG movie in an AVI file: one video stream, every frame a JPEG
// image of the size given at open() (Qt's JPEG writer), an index at the end.
//
// The file is written beside its final name and renamed into place by
// finish(); a writer that is destroyed, cancelled or fails before finish()
// leaves nothing under the chosen name (an existing file there stays as it
// was). The AVI's 32-bit sizes bound the file: a frame that would take it
// past kMaxFileBytes is refused with an error instead of writing a file that
// players cannot read.

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QSaveFile;

namespace movie {

class MjpegAviWriter {
public:
    static constexpr int64_t kMaxFileBytes = int64_t(1) << 30; // 1 GiB
    static constexpr int kJpegQuality = 85;

    MjpegAviWriter();
    ~MjpegAviWriter();
    MjpegAviWriter(const MjpegAviWriter&) = delete;
    MjpegAviWriter& operator=(const MjpegAviWriter&) = delete;

    // Starts a movie of frames width × height (1 .. 65535 pixels each) at fps
    // frames a second (1 .. 1000). False, with errorString(), when the sizes
    // are out of range, JPEG cannot be written or the file cannot be created.
    // A movie still open is discarded first.
    bool open(const QString& path, int width, int height, int fps);
    // Appends one frame; an image of another size is scaled to cover the
    // frame and cropped to it, centred. False after an error or when the
    // movie is not open.
    bool addFrame(const QImage& image);
    // Completes the index and the header sizes and renames the file into
    // place. False (nothing written under the name) after an earlier error,
    // when nothing is open, or when the file cannot be completed.
    bool finish();
    // Discards the movie.
    void cancel();

    // A smaller bound than kMaxFileBytes (tests reach it without writing a
    // gigabyte); applies from the next frame.
    void setSizeLimit(int64_t bytes) { limit_ = bytes; }

    bool isOpen() const { return file_ != nullptr; }
    int frameCount() const { return int(frames_.size()); }
    // The last error, with the file's path and the reason; empty when none.
    QString errorString() const { return error_; }

private:
    struct IndexEntry {
        uint32_t offset = 0; // from the 'movi' list type
        uint32_t size = 0;
    };

    bool fail(const QString& reason);
    bool write(const QByteArray& bytes);
    bool patch(int64_t pos, uint32_t value);
    QByteArray encode(const QImage& image) const;

    std::unique_ptr<QSaveFile> file_;
    QString path_;
    QString error_;
    int width_ = 0;
    int height_ = 0;
    int fps_ = 0;
    int64_t moviListPos_ = 0; // position of the movi list's size field
    int64_t written_ = 0;     // bytes written so far
    uint32_t largestFrame_ = 0;
    std::vector<IndexEntry> frames_;
    int64_t limit_ = kMaxFileBytes;
    bool failed_ = false;
};

} // namespace movie
