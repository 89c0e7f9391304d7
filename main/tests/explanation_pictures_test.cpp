// The pictures we draw (SVG under data/images, the settings pictures and the
// pictures of the printed reports) as a person reads them: no caption is
// drawn over another caption or crossed by a line, and the dimension lines
// of the anchor-quantity picture end where the anchor ends. Each caption is
// rendered alone and compared with the other captions and with the
// picture's lines as they are seen (linesAsSeen: captions sit on coloured
// ground and inside boxes on purpose; a line an opaque shape covers is not
// seen).

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <gtest/gtest.h>

#include <cstdio>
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

// The lines of a picture as a person sees them, without its captions: every
// stroke black, every opaque fill white, drawn in the picture's order, so a
// line that a later filled shape covers (the ground of a label standing on
// hatching, a borehole drawn over the ground) is hidden as it is on paper.
// Coloured fills become white: a caption on a coloured ground or in a box is
// meant to be there. A see-through fill hides nothing.
QByteArray linesAsSeen(const QByteArray& svg)
{
    struct Paint {
        QString fill = QStringLiteral("black");
        QString stroke = QStringLiteral("none");
        double fillOpacity = 1.0;
        double opacity = 1.0;
    };
    const auto number = [](const QXmlStreamAttributes& a, const char* name, double otherwise) {
        bool ok = false;
        const double v = a.value(QLatin1String(name)).toDouble(&ok);
        return ok ? v : otherwise;
    };
    QByteArray out;
    QXmlStreamReader in(svg);
    QXmlStreamWriter w(&out);
    QList<Paint> paints{Paint()};
    int skipping = 0;
    while (!in.atEnd()) {
        in.readNext();
        if (in.isStartElement()) {
            if (skipping) {
                ++skipping;
                continue;
            }
            const QStringView name = in.name();
            const bool container = name == QLatin1String("svg") || name == QLatin1String("g");
            if (!container && !isShape(name)) {
                skipping = 1;
                continue;
            }
            const QXmlStreamAttributes a = in.attributes();
            Paint p = paints.last();
            if (a.hasAttribute(QStringLiteral("fill")))
                p.fill = a.value(QStringLiteral("fill")).toString();
            if (a.hasAttribute(QStringLiteral("stroke")))
                p.stroke = a.value(QStringLiteral("stroke")).toString();
            p.fillOpacity = number(a, "fill-opacity", p.fillOpacity);
            p.opacity *= number(a, "opacity", 1.0);
            paints << p;
            w.writeStartElement(name.toString());
            if (name == QLatin1String("svg"))
                w.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
            for (const QXmlStreamAttribute& attr : a) {
                const QString n = attr.qualifiedName().toString();
                if (!QStringList{QStringLiteral("fill"), QStringLiteral("stroke"), QStringLiteral("fill-opacity"),
                                 QStringLiteral("opacity"), QStringLiteral("stroke-opacity")}
                         .contains(n))
                    w.writeAttribute(n, attr.value().toString());
            }
            if (!container) {
                const bool covers = p.fill != QLatin1String("none") && p.fillOpacity * p.opacity >= 0.99;
                w.writeAttribute(QStringLiteral("fill"), covers ? QStringLiteral("#fff") : QStringLiteral("none"));
                w.writeAttribute(QStringLiteral("stroke"),
                                 p.stroke == QLatin1String("none") ? QStringLiteral("none") : QStringLiteral("#000"));
            }
        } else if (in.isEndElement()) {
            if (skipping) {
                --skipping;
                continue;
            }
            paints.removeLast();
            w.writeEndElement();
        }
    }
    return out;
}

// A line drawn in the box: a dark pixel of the lines as seen.
bool lineIn(const QImage& lines, const QRect& box)
{
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb p = lines.pixel(x, y);
            if (qAlpha(p) > 128 && qGray(p) < 128)
                return true;
        }
    return false;
}

// Captions crossed by lines or by other captions, one line each.
QStringList drawnOver(const QString& path)
{
    const QByteArray svg = readFile(path);
    const QStringList captions = captionsOf(svg);
    const QImage lines = ink(linesAsSeen(svg));
    std::vector<QRect> boxes;
    for (int i = 0; i < captions.size(); ++i)
        boxes.push_back(inkBox(ink(filtered(svg, [i](QStringView name, int t) { return name == QLatin1String("text") && t == i; }))));
    QStringList findings;
    const QString file = QFileInfo(path).fileName();
    for (int i = 0; i < captions.size(); ++i) {
        if (lineIn(lines, boxes[size_t(i)]))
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

// The pictures placed into the printed reports: the SVG files beside the
// report layouts in each data folder's form folder under root; counted.
QStringList reportPictureFindings(const QString& root, int& pictures)
{
    QStringList findings;
    QDirIterator folders(root, QDir::Dirs | QDir::NoDotAndDotDot);
    while (folders.hasNext()) {
        const QString folder = folders.next();
        for (const char* form : {"/form", "/Form"}) {
            QDirIterator it(folder + QLatin1String(form), {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                ++pictures;
                findings << drawnOver(it.next());
            }
        }
    }
    return findings;
}

// The report pictures (the plate plans with their 「B」 and 「平面図」, the
// pedestal, the failure shapes) are read as the windows' pictures are.
TEST(ExplanationPictures, NoCaptionOfAnyReportPictureIsDrawnOver)
{
    int pictures = 0;
    const QStringList findings = reportPictureFindings(sourceDir() + QStringLiteral("/data"), pictures);
    std::printf("report-form pictures scanned: %d, captions drawn over: %lld\n", pictures, (long long)findings.size());
    for (const QString& f : findings)
        ADD_FAILURE() << f.toStdString();
    EXPECT_GT(pictures, 100);
}

// The scan itself, on planted pictures in a form folder of a data tree: a
// caption crossed by a line is found, also under a coloured ground drawn
// before the line; a caption whose white ground covers the hatching under
// it is not, nor one under a see-through ground.
TEST(ExplanationPictures, ReportPictureScanFindsACaptionOnALine)
{
    const QString head = QStringLiteral(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 200 100" font-size="20">)");
    const QString hatch = QStringLiteral(R"(<line x1="40" y1="40" x2="140" y2="80" stroke="black" stroke-width="2"/>)");
    const QString ground = QStringLiteral(R"(<rect x="40" y="40" width="100" height="40" fill="%1"%2/>)");
    const QString caption = QStringLiteral(R"(<text x="60" y="70">平面図</text>)");
    struct Case {
        const char* what;
        QString body;
        bool found;
    };
    const Case cases[] = {
        {"a line across the caption", hatch + caption, true},
        {"a line over the caption's ground", ground.arg(QStringLiteral("#ffd"), QString()) + hatch + caption, true},
        {"hatching under the caption's white ground", hatch + ground.arg(QStringLiteral("#fff"), QString()) + caption, false},
        {"hatching under a see-through ground",
         hatch + ground.arg(QStringLiteral("#fff"), QStringLiteral(R"( fill-opacity="0.3")")) + caption, true},
        {"a caption clear of the line", hatch + QStringLiteral(R"(<text x="10" y="25">平面図</text>)"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir root;
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("PlantedData/form")));
        QFile f(root.path() + QStringLiteral("/PlantedData/form/planted.svg"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((head + c.body + QStringLiteral("</svg>")).toUtf8());
        f.close();
        int pictures = 0;
        const QStringList findings = reportPictureFindings(root.path(), pictures);
        EXPECT_EQ(pictures, 1);
        EXPECT_EQ(findings, c.found ? QStringList{QStringLiteral("planted.svg: 線が「平面図」に掛かる")} : QStringList());
    }
}
