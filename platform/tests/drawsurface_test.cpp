// The drawing surface: what the recording keeps of each operation, and the
// replay of a recording onto a picture (placement, Y direction, arc sense,
// fills) and into PNG and SVG files.

#include "draw/painterreplay.h"
#include "draw/recordingsurface.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <numbers>

namespace {

using draw::RecordingSurface;

// 0..1000 in both directions with Y up, as the section drawing sets it.
void yUp(RecordingSurface& s)
{
    s.setScaleWidth(1000);
    s.setScaleHeight(-1000);
    s.setScaleLeft(0);
    s.setScaleTop(1000);
}

TEST(RecordingSurface, DumpsEveryOperationWithTheSettingsItUses)
{
    RecordingSurface s;
    yUp(s);
    s.setPenColor(draw::Red);
    s.setPenWidth(12);
    s.setPenStyle(draw::PenDot);
    s.line(10, 20, 30.25, 40);
    s.line(50, -60.5); // from the end of the last line
    s.setBrushColor(draw::Blue);
    s.setBrushStyle(draw::BrushNone);
    s.circle(1, 2, 10);
    s.arc(0, 0, 100, std::numbers::pi / 2, 0);
    s.setTextColor(draw::Cyan);
    s.setTextSize(5000.0f / 55);
    s.setTextX(7);
    s.setTextY(8);
    s.setTextAlign(draw::AlignRightBottom);
    s.setText(QStringLiteral("①層"));
    s.setPolygon(QStringLiteral("0 0 100 0 100 -100 "));

    EXPECT_EQ(s.dump(), QStringLiteral(
        "coords left=0 width=1000 top=1000 height=-1000\n"
        "line 10 20 30.25 40 pen=0x000000FF/12/2\n"
        "line 30.25 40 50 -60.5 pen=0x000000FF/12/2\n"
        "circle 1 2 r=10 pen=0x000000FF/12/2 brush=0x00FF0000/1\n"
        "arc 0 0 r=100 a=1.5708..0 pen=0x000000FF/12/2\n"
        "text 7 8 \"①層\" color=0x00FFFF00 align=1 size=90.9091\n"
        "polygon \"0 0 100 0 100 -100 \" pen=0x000000FF/12/2 brush=0x00FF0000/1\n"));
}

TEST(RecordingSurface, CurrentPointAndClear)
{
    RecordingSurface s;
    s.line(5, 5, 5, 5); // a line to itself only moves the current point
    EXPECT_TRUE(s.ops().empty());
    s.circle(100, 100, 3); // circles leave the current point alone
    s.line(10, 0);
    ASSERT_EQ(s.ops().size(), 2u);
    EXPECT_EQ(RecordingSurface::dumpOp(s.ops()[1]), QStringLiteral("line 5 5 10 0 pen=0x00000000/0/0"));

    s.setPenWidth(3);
    s.clear();
    EXPECT_TRUE(s.ops().empty());
    EXPECT_EQ(s.pen().Width, 3); // the settings outlive clear
    EXPECT_EQ(s.currentX(), 10);
}

TEST(RecordingSurface, PolygonTextMustListWholeNumberPairs)
{
    const struct {
        const char* text;
        bool drawn;
    } cases[] = {
        {"0 0 10 0 10 10 ", true},
        {"-5 -5 5 -5 0 8", true},
        {"", false},
        {"0 0 10 ", false},      // odd count
        {"0 0 1.5 2 3 3 ", false}, // not whole units
        {"0 0 a b 3 3 ", false},
    };
    for (const auto& c : cases) {
        RecordingSurface s;
        s.setPolygon(QString::fromUtf8(c.text));
        EXPECT_EQ(s.ops().size(), c.drawn ? 1u : 0u) << c.text;
    }
}

TEST(RecordingSurface, NumbersPrintStably)
{
    EXPECT_EQ(draw::dumpNumber(0), QStringLiteral("0"));
    EXPECT_EQ(draw::dumpNumber(-0.00001), QStringLiteral("0"));
    EXPECT_EQ(draw::dumpNumber(2500), QStringLiteral("2500"));
    EXPECT_EQ(draw::dumpNumber(-12.5), QStringLiteral("-12.5"));
    EXPECT_EQ(draw::dumpNumber(1.0 / 3), QStringLiteral("0.3333"));
}

// Replays onto a 200 x 200 picture where one drawing unit is 0.2 pixel.
QImage picture(const RecordingSurface& s)
{
    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    draw::replay(s, p, QRectF(0, 0, 200, 200));
    return image;
}

TEST(PainterReplay, PlacesDrawingUnitsWithYUpwards)
{
    RecordingSurface s;
    yUp(s);
    s.setPenColor(draw::Red);
    s.setPenWidth(50); // 10 pixels
    s.line(0, 900, 1000, 900);   // high Y: near the top of the picture
    s.setBrushColor(draw::Blue);
    s.setBrushStyle(draw::BrushSolid);
    s.setPenColor(draw::Blue);
    s.setPolygon(QStringLiteral("100 100 400 100 400 400 100 400 "));

    s.setPenWidth(0);
    s.setBrushColor(0x00FF00);
    s.setPenColor(0x00FF00);
    s.circle(750, 250, 50); // small: copied from a drawn image onto the picture

    const QImage img = picture(s);
    EXPECT_EQ(img.pixelColor(100, 100), Qt::white); // cleared to the back colour
    EXPECT_EQ(img.pixelColor(150, 150), QColor(0, 255, 0));
    EXPECT_EQ(img.pixelColor(158, 150), QColor(0, 255, 0));
    EXPECT_EQ(img.pixelColor(150, 138), Qt::white);
    EXPECT_EQ(img.pixelColor(163, 150), Qt::white);
    EXPECT_EQ(img.pixelColor(100, 20), QColor(255, 0, 0));
    EXPECT_EQ(img.pixelColor(100, 180), Qt::white);
    EXPECT_EQ(img.pixelColor(50, 150), QColor(0, 0, 255)); // polygon filled, lower left
}

TEST(PainterReplay, ArcsRunCounterClockwiseFromStartToEnd)
{
    // From angle pi/2 round to 0 (through pi and 3pi/2): every quadrant but
    // the upper right one.
    RecordingSurface s;
    yUp(s);
    s.setPenColor(draw::Black);
    s.setPenWidth(25);
    s.arc(500, 500, 300, std::numbers::pi / 2, 0);

    const QImage img = picture(s);
    const auto dark = [&img](int x, int y) { return img.pixelColor(x, y).lightness() < 128; };
    // 60 pixels from the centre (100, 100) at 45 degrees: about 42 pixels in x and y.
    EXPECT_FALSE(dark(142, 58)); // upper right on the picture
    EXPECT_TRUE(dark(58, 58));   // upper left
    EXPECT_TRUE(dark(58, 142));  // lower left
    EXPECT_TRUE(dark(142, 142)); // lower right
}

TEST(PainterReplay, WritesPngAndSvg)
{
    RecordingSurface s;
    yUp(s);
    s.setTextSize(100);
    s.setTextX(500);
    s.setTextY(500);
    s.setTextAlign(draw::AlignCentre);
    s.setText(QStringLiteral("地表線"));
    s.line(0, 0, 1000, 1000);

    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("a.png"));
    const QString svg = dir.filePath(QStringLiteral("a.svg"));
    ASSERT_TRUE(draw::savePng(s, png, QSize(300, 300)));
    ASSERT_TRUE(draw::saveSvg(s, svg, QSize(300, 300)));
    EXPECT_EQ(QImage(png).size(), QSize(300, 300));
    QFile f(svg);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_TRUE(text.contains("<svg"));
    EXPECT_TRUE(text.contains("viewBox=\"0 0 300 300\""));
    EXPECT_FALSE(draw::savePng(s, dir.filePath(QStringLiteral("missing/a.png")), QSize(10, 10)));
}

} // namespace
