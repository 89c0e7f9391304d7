// The Motion-JPEG movie writer, read back with a small AVI reader: the RIFF
// tree, the frame counts of the header and the index, the index offsets, the
// frames as JPEG images of the movie's size; a file that cannot be written,
// a movie that is abandoned or grows past its bound leaves nothing under
// its name.

#include "movie/mjpegaviwriter.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace movie {

namespace {

// What the reader found in an AVI file; ok is false at the first structural
// fault (a size past its parent, a missing list).
struct AviFile {
    bool ok = false;
    QString fault;
    uint32_t riffSize = 0;
    int64_t fileSize = 0;
    uint32_t usPerFrame = 0, avihFrames = 0, avihFlags = 0, streams = 0, width = 0, height = 0;
    QByteArray streamType, handler, compression;
    uint32_t scale = 0, rate = 0, strhLength = 0;
    int64_t moviTypePos = 0;             // file position of the 'movi' type
    std::vector<int64_t> framePos;       // file positions of the '00dc' chunks
    std::vector<QByteArray> frames;
    struct Index {
        QByteArray id;
        uint32_t flags, offset, size;
    };
    std::vector<Index> index;
};

uint32_t le32(const QByteArray& b, int64_t at)
{
    return qFromLittleEndian<uint32_t>(b.constData() + at);
}

AviFile readAvi(const QString& path)
{
    AviFile f;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        f.fault = "cannot open";
        return f;
    }
    const QByteArray b = file.readAll();
    f.fileSize = b.size();
    auto fault = [&](const char* what) {
        f.fault = what;
        return f;
    };
    if (b.size() < 12 || b.left(4) != "RIFF" || b.mid(8, 4) != "AVI ")
        return fault("no RIFF AVI");
    f.riffSize = le32(b, 4);
    if (int64_t(f.riffSize) + 8 != b.size())
        return fault("RIFF size");
    bool hdrl = false;
    bool movi = false;
    // Walks the chunks between begin and end; lists are entered.
    std::function<bool(int64_t, int64_t, const QByteArray&)> walk = [&](int64_t pos, int64_t end,
                                                                         const QByteArray& list) {
        while (pos < end) {
            if (pos + 8 > end)
                return false;
            const QByteArray id = b.mid(pos, 4);
            const uint32_t size = le32(b, pos + 4);
            const int64_t data = pos + 8;
            if (data + size > end)
                return false;
            if (id == "LIST") {
                const QByteArray type = b.mid(data, 4);
                if (type == "hdrl")
                    hdrl = true;
                if (type == "movi") {
                    movi = true;
                    f.moviTypePos = data;
                }
                if (!walk(data + 4, data + size, type))
                    return false;
            } else if (id == "avih") {
                f.usPerFrame = le32(b, data);
                f.avihFlags = le32(b, data + 12);
                f.avihFrames = le32(b, data + 16);
                f.streams = le32(b, data + 24);
                f.width = le32(b, data + 32);
                f.height = le32(b, data + 36);
            } else if (id == "strh") {
                f.streamType = b.mid(data, 4);
                f.handler = b.mid(data + 4, 4);
                f.scale = le32(b, data + 20);
                f.rate = le32(b, data + 24);
                f.strhLength = le32(b, data + 32);
            } else if (id == "strf") {
                f.compression = b.mid(data + 16, 4);
            } else if (id == "00dc" && list == "movi") {
                f.framePos.push_back(pos);
                f.frames.push_back(b.mid(data, size));
            } else if (id == "idx1") {
                for (int64_t e = data; e + 16 <= data + size; e += 16)
                    f.index.push_back({b.mid(e, 4), le32(b, e + 4), le32(b, e + 8), le32(b, e + 12)});
            }
            pos = data + size + (size & 1);
        }
        return true;
    };
    if (!walk(12, b.size(), "AVI "))
        return fault("chunk past its parent");
    if (!hdrl || !movi)
        return fault("hdrl or movi missing");
    f.ok = true;
    return f;
}

QImage decoded(const QByteArray& jpeg, QByteArray* format = nullptr)
{
    QBuffer buffer;
    buffer.setData(jpeg);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (format)
        *format = reader.format();
    return reader.read();
}

QImage moviePicture(int w, int h, QColor colour)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    QPainter p(&img);
    p.setPen(Qt::black);
    p.drawLine(0, 0, w - 1, h - 1);
    return img;
}

// Noise compresses badly: large frames for the size bound.
QImage noise(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    QRandomGenerator rng(7);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = rng.generate() | 0xFF000000u;
    }
    return img;
}

} // namespace

TEST(MjpegAviWriter, FramesOfAnySizeBecomeJpegFramesOfTheMovieSizeWithHeaderAndIndexAgreeing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("pattern.avi");
    MjpegAviWriter w;
    ASSERT_TRUE(w.open(path, 600, 600, 2)) << w.errorString().toStdString();
    EXPECT_FALSE(QFile::exists(path)) << "nothing under the name before finish";
    // Exact size, wider and smaller than the frame.
    ASSERT_TRUE(w.addFrame(moviePicture(600, 600, Qt::white)));
    ASSERT_TRUE(w.addFrame(moviePicture(900, 450, Qt::yellow)));
    ASSERT_TRUE(w.addFrame(moviePicture(120, 200, Qt::cyan)));
    ASSERT_TRUE(w.finish()) << w.errorString().toStdString();
    EXPECT_TRUE(w.errorString().isEmpty());

    const AviFile f = readAvi(path);
    ASSERT_TRUE(f.ok) << f.fault.toStdString();
    EXPECT_EQ(f.avihFrames, 3u);
    EXPECT_EQ(f.strhLength, 3u);
    EXPECT_EQ(f.avihFlags & 0x10u, 0x10u) << "has an index";
    EXPECT_EQ(f.streams, 1u);
    EXPECT_EQ(f.width, 600u);
    EXPECT_EQ(f.height, 600u);
    EXPECT_EQ(f.usPerFrame, 500000u);
    EXPECT_EQ(f.rate / double(f.scale), 2.0);
    EXPECT_EQ(f.streamType, "vids");
    EXPECT_EQ(f.handler, "MJPG");
    EXPECT_EQ(f.compression, "MJPG");

    ASSERT_EQ(f.frames.size(), 3u);
    ASSERT_EQ(f.index.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(f.index[i].id, "00dc");
        EXPECT_EQ(f.index[i].flags & 0x10u, 0x10u) << "every frame a key frame";
        EXPECT_EQ(f.moviTypePos + f.index[i].offset, f.framePos[i]) << "frame " << i;
        EXPECT_EQ(f.index[i].size, uint32_t(f.frames[i].size()));
        QByteArray format;
        const QImage img = decoded(f.frames[i], &format);
        EXPECT_EQ(format, "jpeg") << "frame " << i;
        EXPECT_EQ(img.size(), QSize(600, 600)) << "frame " << i;
    }
    // The frames keep their content: the yellow picture stays yellow.
    const QColor middle = decoded(f.frames[1]).pixelColor(100, 300);
    EXPECT_GT(middle.red(), 200);
    EXPECT_LT(middle.blue(), 60);
}

TEST(MjpegAviWriter, AMovieWithoutFramesIsStillAWellFormedFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("empty.avi");
    MjpegAviWriter w;
    ASSERT_TRUE(w.open(path, 600, 600, 2));
    ASSERT_TRUE(w.finish());
    const AviFile f = readAvi(path);
    ASSERT_TRUE(f.ok) << f.fault.toStdString();
    EXPECT_EQ(f.avihFrames, 0u);
    EXPECT_TRUE(f.index.empty());
}

TEST(MjpegAviWriter, AFileThatCannotBeWrittenIsReportedWithPathAndNothingIsLeft)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("no-such-folder/movie.avi");
    MjpegAviWriter w;
    EXPECT_FALSE(w.open(path, 600, 600, 2));
    EXPECT_TRUE(w.errorString().contains("movie.avi")) << w.errorString().toStdString();
    EXPECT_FALSE(w.addFrame(moviePicture(600, 600, Qt::white)));
    EXPECT_FALSE(w.finish());
    EXPECT_FALSE(QFile::exists(path));

    MjpegAviWriter sizes;
    EXPECT_FALSE(sizes.open(dir.filePath("a.avi"), 0, 600, 2));
    EXPECT_FALSE(sizes.open(dir.filePath("a.avi"), 600, 600, 0));
    EXPECT_FALSE(QFile::exists(dir.filePath("a.avi")));
}

TEST(MjpegAviWriter, AnAbandonedOrOversizedMovieLeavesTheEarlierFileAsItWas)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("kept.avi");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("earlier movie");
    }
    auto unchanged = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) && f.readAll() == "earlier movie";
    };

    {
        MjpegAviWriter w; // destroyed without finish, as a stopped program would
        ASSERT_TRUE(w.open(path, 600, 600, 2));
        ASSERT_TRUE(w.addFrame(moviePicture(600, 600, Qt::white)));
    }
    EXPECT_TRUE(unchanged());

    MjpegAviWriter w;
    ASSERT_TRUE(w.open(path, 600, 600, 2));
    w.cancel();
    EXPECT_FALSE(w.finish());
    EXPECT_TRUE(unchanged());

    // The bound refuses the frame that would pass it; nothing is written.
    MjpegAviWriter big;
    big.setSizeLimit(400 * 1024);
    ASSERT_TRUE(big.open(path, 600, 600, 2));
    const QImage frame = noise(600, 600);
    bool refused = false;
    for (int i = 0; i < 20 && !refused; ++i)
        refused = !big.addFrame(frame);
    EXPECT_TRUE(refused);
    EXPECT_FALSE(big.errorString().isEmpty());
    EXPECT_FALSE(big.addFrame(moviePicture(600, 600, Qt::white))) << "no frame after an error";
    EXPECT_FALSE(big.finish());
    EXPECT_TRUE(unchanged());
}

} // namespace movie
