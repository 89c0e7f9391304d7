// The explanation pictures we draw (SVG under data/images) as a person reads
// them: no caption is drawn over another caption or crossed by a line, and
// the dimension lines of the anchor-quantity picture end where the anchor
// ends. Each caption is rendered alone and compared with the other captions
// and with the picture's lines (fills left out: captions sit on coloured
// ground and inside boxes on purpose).

#include <QFile>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <gtest/gtest.h>

#include <functional>

namespace {

QString sourceDir()
{
    return QString::fromLocal8Bit(qgetenv("TV_SOURCE_DIR"));
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool isShape(QStringView name)
{
    for (const char* s : {"rect", "line", "path", "polygon", "polyline", "circle", "ellipse"})
        if (name == QLatin1String(s))
            return true;
    return false;
}

// A copy of the picture with the elements keep says yes to (the root and the
// groups always stay, so inherited styles hold); extra attributes are written
// over every element kept.
QByteArray filtered(const QByteArray& svg, const std::function<bool(QStringView name, int textIndex)>& keep,
                    const QXmlStreamAttributes& extra = {})
{
    QByteArray out;
    QXmlStreamReader in(svg);
    QXmlStreamWriter w(&out);
    int textIndex = -1;
    int skipping = 0;
    while (!in.atEnd()) {
        in.readNext();
        if (in.isStartElement()) {
            if (skipping) {
                ++skipping;
                continue;
            }
            const QStringView name = in.name();
            if (name == QLatin1String("text"))
                ++textIndex;
            const bool container = name == QLatin1String("svg") || name == QLatin1String("g");
            if (!container && !keep(name, name == QLatin1String("text") ? textIndex : -1)) {
                skipping = 1;
                continue;
            }
            w.writeStartElement(name.toString());
            if (name == QLatin1String("svg"))
                w.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
            for (const QXmlStreamAttribute& a : in.attributes())
                if (!extra.hasAttribute(a.qualifiedName().toString()))
                    w.writeAttribute(a.qualifiedName().toString(), a.value().toString());
            if (!container)
                w.writeAttributes(extra);
        } else if (in.isEndElement()) {
            if (skipping) {
                --skipping;
                continue;
            }
            w.writeEndElement();
        } else if (in.isCharacters() && !skipping) {
            w.writeCharacters(in.text().toString());
        }
    }
    return out;
}

// Ink of a rendering at twice the size, as a mask of clearly drawn pixels.
QImage ink(const QByteArray& svg)
{
    QSvgRenderer r(svg);
    QImage image(r.defaultSize() * 2, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    r.render(&p);
    return image;
}

// The box a caption's ink takes: a line between two glyphs, or a caption
// whose glyphs fall between another's, is drawn over all the same.
QRect inkBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

bool inkIn(const QImage& image, const QRect& box)
{
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (qAlpha(image.pixel(x, y)) > 128)
                return true;
    return false;
}

QStringList captionsOf(const QByteArray& svg)
{
    QStringList texts;
    QXmlStreamReader in(svg);
    while (!in.atEnd())
        if (in.readNext() == QXmlStreamReader::StartElement && in.name() == QLatin1String("text"))
            texts << in.readElementText();
    return texts;
}

// Captions crossed by lines or by other captions, one line each.
QStringList drawnOver(const QString& path)
{
    const QByteArray svg = readFile(path);
    const QStringList captions = captionsOf(svg);
    QXmlStreamAttributes noFill;
    noFill.append(QStringLiteral("fill"), QStringLiteral("none"));
    const QImage lines = ink(filtered(svg, [](QStringView name, int) { return isShape(name); }, noFill));
    std::vector<QRect> boxes;
    for (int i = 0; i < captions.size(); ++i)
        boxes.push_back(inkBox(ink(filtered(svg, [i](QStringView name, int t) { return name == QLatin1String("text") && t == i; }))));
    QStringList findings;
    const QString file = QFileInfo(path).fileName();
    for (int i = 0; i < captions.size(); ++i) {
        if (inkIn(lines, boxes[size_t(i)]))
            findings << file + QStringLiteral(": 線が「") + captions[i] + QStringLiteral("」に掛かる");
        for (int j = i + 1; j < captions.size(); ++j)
            if (boxes[size_t(i)].intersects(boxes[size_t(j)]))
                findings << file + QStringLiteral(": 「") + captions[i] + QStringLiteral("」と「") + captions[j]
                                + QStringLiteral("」が重なる");
    }
    return findings;
}

TEST(ExplanationPictures, NoCaptionIsDrawnOver)
{
    const QString images = sourceDir() + QStringLiteral("/data/images");
    for (const char* name : {"suuryou_info.svg", "kekkaout_2b.svg", "kovo/toubunpu_0.svg", "kovo/toubunpu_1.svg",
                             "kovo/toubunpu_2.svg", "kovo/kajyuu_0.svg", "kekkaout2_angle.svg",
                             "kekkaout2_overhang.svg"}) {
        const QString path = images + QLatin1Char('/') + QLatin1String(name);
        ASSERT_FALSE(readFile(path).isEmpty()) << name;
        for (const QString& f : drawnOver(path))
            ADD_FAILURE() << f.toStdString();
    }
}

// The picture of the anchor quantities: the first dimension line is the
// whole tendon (全長) and every one under it measures a part of it, so none
// runs past its end.
TEST(ExplanationPictures, AnchorQuantityDimensionsStayWithinTheWholeLength)
{
    const QString svg = QString::fromUtf8(readFile(sourceDir() + QStringLiteral("/data/images/suuryou_info.svg")));
    // Dimension runs are written "M x y h length".
    const QRegularExpression run(QStringLiteral(R"re(M([\d.]+) [\d.]+h([\d.]+))re"));
    std::vector<double> ends;
    for (auto it = run.globalMatch(svg); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        ends.push_back(m.captured(1).toDouble() + m.captured(2).toDouble());
    }
    ASSERT_EQ(ends.size(), 4u);
    for (size_t i = 1; i < ends.size(); ++i)
        EXPECT_LE(ends[i], ends[0]) << "dimension line " << i + 1;
}

} // namespace

// Every picture the windows show (under data/images and the settings
// pictures under data/HanData/BMP), not only the ones above: a caption on
// a line of its own picture is found wherever it is. The bar of a square
// root sign is drawn as a line that joins the sign on purpose.
TEST(ExplanationPictures, NoCaptionOfAnyWindowPictureIsDrawnOver)
{
    const QStringList joinedOnPurpose = {QStringLiteral("kyakutyou.svg: 線が「√」に掛かる")};
    int pictures = 0;
    for (const char* folder : {"/data/images", "/data/HanData/BMP"}) {
        QDirIterator it(sourceDir() + QLatin1String(folder), {QStringLiteral("*.svg")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            ++pictures;
            for (const QString& f : drawnOver(it.next()))
                if (!joinedOnPurpose.contains(f))
                    ADD_FAILURE() << f.toStdString();
        }
    }
    EXPECT_GT(pictures, 100);
}
