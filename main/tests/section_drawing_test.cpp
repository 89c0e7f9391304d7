// The section drawing on the recording surface: order and colours of the
// lines, the generated slip-surface outline, grid and scale numbers, the
// slope ranges and their lengths, and the strata picture.

#include "main/section/sectiondrawing.h"

#include "platform/draw/recordingsurface.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using namespace tervan::section;

struct Fixture {
    SectionData data;
    DrawTransform t;
    draw::RecordingSurface s;
    SlopeRangesWork ranges;
    SectionDrawing drawing{s, t, data.DrawRange, data.Lines, ranges};

    // Range X 0..100, Y 0..100 (scale 50), grid and axes off unless asked.
    explicit Fixture(bool axes = false, bool grid = false)
    {
        data.DrawRange.AxisOn = axes ? 1 : 0;
        data.DrawRange.GridOn = grid ? 1 : 0;
        SetDrawRange(data.DrawRange, t, s);
    }

    void setLine(int16_t kind, std::initializer_list<typZAHYOU> points)
    {
        int i = 0;
        for (const typZAHYOU& p : points)
            data.Lines.Zahyou(i++, kind) = p;
        data.Lines.ZahyouCount[static_cast<size_t>(kind)] = static_cast<int16_t>(i);
    }

    QStringList dumpOps() const
    {
        QStringList lines = s.dumpLines();
        lines.removeFirst();
        return lines;
    }

    QStringList opsWith(const QString& part) const { return dumpOps().filter(part); }
};

TEST(SectionDrawing, CurrentLineIsRedAndDrawnLast)
{
    Fixture f;
    f.setLine(KindGround, {{0, 0}, {2, 1}});
    f.setLine(KindFirstStratum + 2, {{1, 1}, {3, 0}}); // strata line ③
    f.setLine(KindUnused, {{5, 5}, {6, 6}});            // never drawn
    f.drawing.setCurrentLineKind(KindFirstStratum + 2);
    f.drawing.ALL_Redraw();

    const QStringList want = {
        QStringLiteral("circle 0 0 r=10 pen=0x00000000/1/0 brush=0x00000000/0"),
        QStringLiteral("text 0 0 \"1\" color=0x00000000 align=1 size=90.9091"),
        QStringLiteral("circle 100 50 r=10 pen=0x00000000/1/0 brush=0x00000000/0"),
        QStringLiteral("text 100 50 \"2\" color=0x00000000 align=1 size=90.9091"),
        QStringLiteral("line 0 0 100 50 pen=0x00000000/1/0"),
        QStringLiteral("circle 50 50 r=10 pen=0x000000FF/1/0 brush=0x000000FF/0"),
        QStringLiteral("text 50 50 \"1\" color=0x000000FF align=1 size=90.9091"),
        QStringLiteral("circle 150 0 r=10 pen=0x000000FF/1/0 brush=0x000000FF/0"),
        QStringLiteral("text 150 0 \"2\" color=0x000000FF align=1 size=90.9091"),
        QStringLiteral("line 50 50 150 0 pen=0x000000FF/1/0"),
    };
    EXPECT_EQ(f.dumpOps(), want);

    // A redraw starts from a clear surface.
    f.drawing.ALL_Redraw();
    EXPECT_EQ(f.dumpOps(), want);
}

TEST(SectionDrawing, EmptyAndDamagedLinesDrawWhatTheyCan)
{
    Fixture f;
    f.setLine(KindGround, {{NoPointValue, 0}, {1, 1}}); // first point "no point": skipped
    f.setLine(KindFirstStratum, {{0, 0}});
    f.data.Lines.ZahyouCount[KindFirstStratum] = 30000; // more than a line holds
    f.data.Lines.ZahyouCount[KindFirstStratum + 1] = -4;
    f.drawing.ALL_Redraw();
    EXPECT_EQ(f.opsWith(QStringLiteral("circle")).size(), PointCount);
    EXPECT_EQ(f.opsWith(QStringLiteral("text")).last(), QStringLiteral("text 0 0 \"501\" color=0x00000000 align=1 size=90.9091"));
}

TEST(SectionDrawing, SlipSurfaceShowsItsPointsAndTheGeneratedOutlineOnly)
{
    Fixture f;
    f.setLine(KindSlip, {{0, 10}, {4, 6}, {10, 6}});
    f.data.Lines.SuberimenKeijyou[1] = 1;
    std::vector<typZAHYOU> seenPoints;
    std::vector<int16_t> seenCodes;
    f.drawing.setSlideGenerator([&](const std::vector<typZAHYOU>& points, const std::vector<int16_t>& codes) {
        seenPoints = points;
        seenCodes = codes;
        // A small radius keeps the arc inside the frame, so it stays one arc.
        SlideDrawPoint arc{2, 8, true, 2, 2, 1.5, std::numbers::pi / 2, std::numbers::pi / 4};
        return SlideDrawLine{{0, 10}, arc, {10, 6}};
    });
    f.drawing.setCurrentLineKind(KindGround);
    f.drawing.ALL_Redraw();

    EXPECT_EQ(seenPoints, (std::vector<typZAHYOU>{{0, 10}, {4, 6}, {10, 6}}));
    EXPECT_EQ(seenCodes, (std::vector<int16_t>{0, 1, 0}));
    EXPECT_EQ(f.opsWith(QStringLiteral("text")).size(), 3);
    const QStringList want = {
        QStringLiteral("line 0 500 100 400 pen=0x00000000/12/0"),   // solid to the point that starts the arc
        QStringLiteral("line 100 400 100 100 pen=0x00000000/1/2"),  // dotted to the centre
        QStringLiteral("arc 100 100 r=75 a=1.5708..0.7854 pen=0x00000000/12/0"),
        QStringLiteral("line 100 100 500 300 pen=0x00000000/1/2"),  // dotted from the centre on
    };
    QStringList curve = f.dumpOps().filter(QRegularExpression(QStringLiteral("^(line|arc)")));
    EXPECT_EQ(curve, want);

    // Without a generator the line is drawn straight through its points.
    Fixture plain;
    plain.setLine(KindAnchorage, {{0, 10}, {4, 6}});
    plain.drawing.ALL_Redraw();
    EXPECT_EQ(plain.opsWith(QStringLiteral("line")), QStringList{QStringLiteral("line 0 500 200 300 pen=0x00000000/12/0")});
}

// X of the vertical grid lines (m) and the X scale numbers.
struct GridSeen {
    std::vector<double> verticals;
    QStringList xLabels;
    int axes = 0;
};

GridSeen gridOf(const Fixture& f)
{
    GridSeen g;
    for (const draw::DrawOp& op : f.s.ops()) {
        if (op.kind == draw::DrawOp::Kind::Line && op.pen.Color == draw::ButtonFace && op.v[0] == op.v[2])
            g.verticals.push_back(std::round(basDrawAshiba::FromDrawX(f.t, op.v[0]) * 1000) / 1000);
        if (op.kind == draw::DrawOp::Kind::Line && op.pen.Style == draw::PenInsideFrame)
            ++g.axes;
        if (op.kind == draw::DrawOp::Kind::Text && op.v[1] < 0) // under the X axis
            g.xLabels.append(op.str);
    }
    return g;
}

TEST(SectionDrawing, GridAndScaleNumbersStartAtTheLowerBounds)
{
    const double nan = std::nan("");
    const struct {
        bool axes, grid;
        double gridStep, labelStep;
        std::vector<double> verticals;
        QStringList labels;
    } cases[] = {
        {true, true, 10, 20, {3, 13, 23, 33, 43}, {"3", "23", "43"}},
        {false, true, 10, 20, {3, 13, 23, 33, 43}, {}},
        {true, false, 10, 12.5, {}, {"3", "15.5", "28", "40.5"}},
        {true, true, 47, 47, {3, 50}, {"3", "50"}}, // the upper bound itself is drawn
        {true, true, 0, 0, {}, {}},                 // no interval: nothing, and no endless loop
        {true, true, -10, -5, {}, {}},
        {true, true, nan, nan, {}, {}},
        {true, true, 1e-9, 1e-9, {}, {}},           // more lines than drawing units
    };
    for (const auto& c : cases) {
        Fixture f(c.axes, c.grid);
        f.data.DrawRange.XMin = 3;
        f.data.DrawRange.XMax = 50;
        f.data.DrawRange.YMin = 0;
        f.data.DrawRange.YMax = 40;
        f.data.DrawRange.GridStepX = f.data.DrawRange.GridStepY = c.gridStep;
        f.data.DrawRange.LabelStepX = f.data.DrawRange.LabelStepY = c.labelStep;
        SetDrawRange(f.data.DrawRange, f.t, f.s);
        f.drawing.ALL_Redraw();
        const GridSeen g = gridOf(f);
        EXPECT_EQ(g.verticals, c.verticals) << c.gridStep;
        EXPECT_EQ(g.xLabels, c.labels) << c.labelStep;
        EXPECT_EQ(g.axes, c.axes ? 2 : 0);
    }
}

// However large the range and small the step, the values end: a step that
// no longer changes a large value, or too many values, gives none.
TEST(SectionDrawing, GridValuesAreBoundedByTheirCount)
{
    const struct {
        double lo, hi, step;
        size_t count;
    } cases[] = {
        {1e17, 1e17 + 1000, 1, 0}, // 1e17 + 1 == 1e17
        {5, 5, 1e-300, 0},
        {5, 5, 1, 1},
        {0, MaxGridLines, 1, size_t(MaxGridLines) + 1},
        {0, MaxGridLines + 1, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GridValues(c.lo, c.hi, c.step).size(), c.count) << c.lo << " " << c.step;
}

TEST(SectionDrawing, ScaleNumbersSitLeftOfTheYAxis)
{
    Fixture f(true, false);
    f.data.DrawRange.LabelStepX = 1000; // only the one at 0
    f.drawing.ALL_Redraw();
    const QStringList texts = f.opsWith(QStringLiteral("text"));
    // X 0..100: 2 m left of the axis and 0.5 m above the value.
    EXPECT_EQ(texts.first(), QStringLiteral("text -100 25 \"0\" color=0x00000000 align=1 size=90.9091"));
    EXPECT_EQ(texts[5], QStringLiteral("text -100 5025 \"100\" color=0x00000000 align=1 size=90.9091"));
}

// The X scale numbers hang under the axis, ending at their value; a point
// number stands on its point, so a point on or near the axis keeps its
// number clear of the scale number beside it.
TEST(SectionDrawing, XScaleNumbersHangBelowTheAxisClearOfPointNumbers)
{
    Fixture f(true, false);
    f.data.DrawRange.LabelStepX = f.data.DrawRange.LabelStepY = 100;
    f.setLine(KindGround, {{60, 40}, {100, 0}});
    f.drawing.ALL_Redraw();
    const draw::DrawOp* scale100 = nullptr;
    const draw::DrawOp* point2 = nullptr;
    for (const draw::DrawOp& op : f.s.ops()) {
        if (op.kind != draw::DrawOp::Kind::Text)
            continue;
        if (op.str == QStringLiteral("100") && op.v[1] < 1000)
            scale100 = &op;
        if (op.str == QStringLiteral("2"))
            point2 = &op;
    }
    ASSERT_TRUE(scale100 && point2);
    EXPECT_EQ(scale100->v[0], 5000); // ends at X 100
    EXPECT_EQ(point2->v[0], 5000);
    // Both stand on their position (align 1): a line of the CJK face is
    // about 1.45 text sizes high, so the scale number's top stays under the
    // axis and the point number's foot stays on it.
    // At the small pixel sizes of a window the face's line runs to about 1.6
    // text sizes; a fifth of a size stays clear between the two numbers.
    const double line = 1.6 * scale100->text.Size;
    EXPECT_LE(scale100->v[1] + line, -0.2 * scale100->text.Size);
    EXPECT_GE(point2->v[1], 0);
}

// A narrowed display range cuts every line at its frame: the straight
// pieces of a line and the slip-surface outline drawn on from point to point
// keep off the margin and its scale numbers, and the outline goes on from
// where its hidden part ended.
TEST(SectionDrawing, NarrowedRangeCutsLinesAtTheFrame)
{
    Fixture f(true, true);
    f.data.DrawRange.XMin = 20;
    f.data.DrawRange.XMax = 60;
    f.data.DrawRange.YMin = 20;
    f.data.DrawRange.YMax = 60; // scale 125, frame 0..5000 both ways
    SetDrawRange(f.data.DrawRange, f.t, f.s);
    f.setLine(KindGround, {{0, 40}, {40, 40}, {80, 0}, {100, 0}});
    f.setLine(KindSlip, {{0, 50}, {10, 50}, {40, 30}, {70, 30}});
    // A slope range from ground point 1 (outside) to 2 (inside).
    f.ranges.NoriIdxWk(0, 0) = 1;
    f.ranges.NoriIdxWk(1, 0) = 2;
    f.drawing.ALL_Redraw();

    const double frame = 5000;
    int lines = 0;
    for (const draw::DrawOp& op : f.s.ops()) {
        if (op.kind != draw::DrawOp::Kind::Line)
            continue;
        ++lines;
        for (int i = 0; i < 4; ++i) {
            EXPECT_GE(op.v[i], -0.01) << i << ": " << f.dumpOps().join(QLatin1Char('\n')).toStdString();
            EXPECT_LE(op.v[i], frame + 0.01) << i;
        }
    }
    EXPECT_GT(lines, 0);
    const QStringList drawn = f.opsWith(QStringLiteral("line"));
    // Ground: (0, 40)-(40, 40) from the left edge, (40, 40)-(80, 0) down to
    // the bottom edge at X 60, the last piece below the frame not at all;
    // the slope range along the first piece is cut the same way.
    EXPECT_EQ(drawn.filter(QRegularExpression(QStringLiteral("^line 0 2500 2500 2500 "))).size(), 2);
    EXPECT_EQ(drawn.filter(QRegularExpression(QStringLiteral("^line 2500 2500 5000 0 "))).size(), 1);
    // Slip outline: (10, 50)-(40, 30) enters at X 20, Y 43.33.
    EXPECT_EQ(drawn.filter(QRegularExpression(QStringLiteral("^line 0 2916.6\\d* 2500 1250 "))).size(), 1)
        << drawn.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(drawn.filter(QRegularExpression(QStringLiteral("^line 2500 1250 5000 1250 "))).size(), 1);
    // Only the points inside the range keep their markers and numbers:
    // ground point 2 (40, 40) and slip points 3 (40, 30); of the slope
    // range's end circles only the one on ground point 2.
    EXPECT_EQ(f.opsWith(QStringLiteral("circle")).size(), 3) << f.dumpOps().join(QLatin1Char('\n')).toStdString();
    for (const draw::DrawOp& op : f.s.ops())
        if (op.kind == draw::DrawOp::Kind::Circle) {
            EXPECT_GE(op.v[0], 0) << f.dumpOps().join(QLatin1Char('\n')).toStdString();
            EXPECT_GE(op.v[1], 0);
        }
    QStringList numbers;
    for (const draw::DrawOp& op : f.s.ops())
        if (op.kind == draw::DrawOp::Kind::Text && op.v[0] >= 0 && op.v[1] >= 0)
            numbers << op.str;
    EXPECT_EQ(numbers, (QStringList{QStringLiteral("3"), QStringLiteral("2")}));
}

// An arc of the slip surface that reaches past a narrowed frame is drawn as
// chords cut at it; one inside the frame stays an arc. Either way the
// current point stays where it was.
TEST(SectionDrawing, ArcsLeavingTheFrameAreCutAtIt)
{
    Fixture f;
    f.s.line(100, 100, 200, 200);
    basDrawAshiba::DrawArc(f.s, f.t, 50, 50, 10, 0, std::numbers::pi / 2, f.t.DrawScale);
    EXPECT_EQ(f.opsWith(QStringLiteral("arc")).size(), 1);

    f.s.clear();
    f.s.line(100, 100, 200, 200);
    // Centre (90, 50), radius 20: the quarter from 0 to 90 degrees leaves at X 100.
    basDrawAshiba::DrawArc(f.s, f.t, 90, 50, 20, 0, std::numbers::pi / 2, f.t.DrawScale);
    EXPECT_TRUE(f.opsWith(QStringLiteral("arc")).isEmpty());
    int chords = 0;
    double top = 0;
    for (const draw::DrawOp& op : f.s.ops()) {
        if (op.kind != draw::DrawOp::Kind::Line)
            continue;
        ++chords;
        EXPECT_LE(std::max(op.v[0], op.v[2]), 5000 + 0.01);
        top = std::max({top, op.v[1], op.v[3]});
    }
    EXPECT_GT(chords, 10);
    EXPECT_NEAR(top, 3500, 0.5); // the top of the quarter, (90, 70), is inside
    EXPECT_EQ(f.s.currentX(), 200);
    EXPECT_EQ(f.s.currentY(), 200);
}

// A ground line of six points, each piece 1 m right and 1 m down (1.414 m
// rounded), except the last one.
Fixture& withGround(Fixture& f)
{
    f.setLine(KindGround, {{0, 10}, {1, 9}, {2, 8}, {3, 7}, {4, 6}, {8, 6}});
    return f;
}

TEST(SectionDrawing, SlopeRangeLinesAndLengths)
{
    const struct {
        int16_t lineType;
        bool rightDown;
        bool select;
        float length;
        QStringList lines;
    } cases[] = {
        // Continuous: each piece between consecutive points, rounded lengths summed.
        {1, false, false, 4.242f, {"line 50 450 100 400 pen=0x00FF0000/15/0", "line 100 400 150 350 pen=0x00FF0000/15/0",
                                   "line 150 350 200 300 pen=0x00FF0000/15/0"}},
        // Falling to the right: walked from the upper end down.
        {1, true, false, 4.242f, {"line 200 300 150 350 pen=0x00FF0000/15/0", "line 150 350 100 400 pen=0x00FF0000/15/0",
                                  "line 100 400 50 450 pen=0x00FF0000/15/0"}},
        // Single: one straight line between the two ends, in cyan when selected.
        {0, false, true, 4.243f, {"line 200 300 50 450 pen=0x00FFFF00/15/0"}},
    };
    for (const auto& c : cases) {
        Fixture f;
        withGround(f);
        f.ranges.NoriIdxWk(0, 3) = 5; // upper end point 5
        f.ranges.NoriIdxWk(1, 3) = 2; // lower end point 2
        f.ranges.NoriLineTypeWk[3] = c.lineType;
        f.drawing.setRightDown(c.rightDown);
        EXPECT_FLOAT_EQ(f.drawing.Norimen_Line(3, c.select), c.length);
        EXPECT_EQ(f.drawing.Slope_flag(), c.rightDown);
        EXPECT_EQ(f.dumpOps(), c.lines);
    }
}

TEST(SectionDrawing, SlopeRangeEndPoints)
{
    Fixture f;
    withGround(f);
    f.ranges.NoriIdxWk(0, 0) = 5;   // one end only: its circle, no line
    f.ranges.NoriIdxWk(0, 9) = 3;   // both ends on one point: circles, no line
    f.ranges.NoriIdxWk(1, 9) = 3;
    f.ranges.NoriLineTypeWk[9] = 1;
    f.ranges.NoriIdxWk(0, 4) = 600; // beyond the ground line: nothing
    f.ranges.NoriIdxWk(1, 4) = 2;
    f.drawing.DrawNorimenRanges();
    EXPECT_EQ(f.opsWith(QStringLiteral("line")).size(), 0);
    EXPECT_EQ(f.opsWith(QStringLiteral("circle")),
              (QStringList{"circle 200 300 r=12 pen=0x00FF0000/12/0 brush=0x00FF0000/1",
                           "circle 50 450 r=12 pen=0x00FF0000/12/0 brush=0x00FF0000/1",
                           "circle 100 400 r=12 pen=0x00FF0000/12/0 brush=0x00FF0000/1",
                           "circle 100 400 r=12 pen=0x00FF0000/12/0 brush=0x00FF0000/1"}));
    EXPECT_EQ(f.drawing.Norimen_Line(0, false), 0);
    EXPECT_TRUE(HasNorimenRange(f.ranges));
    SlopeRangesWork none;
    none.NoriIdxWk(0, 2) = 4;
    none.NoriIdxWk(1, 10) = 4; // range 10 is stored, never used
    none.NoriIdxWk(0, 10) = 5;
    EXPECT_FALSE(HasNorimenRange(none));
}

TEST(SectionDrawing, StrataPictureFillsEachStratumInItsSoilColour)
{
    Fixture f;
    f.data.Lines.TisouDoshitu[0] = 2;
    f.data.Lines.TisouDoshitu[1] = -1; // no class: not drawn
    f.data.Lines.TisouDoshitu[2] = 0;  // not set: colour of entry 0
    f.data.Lines.TisouDoshitu[3] = 77; // damaged: colour of entry 0
    std::vector<StrataPolygon> polygons;
    for (int i = 0; i < 4; ++i)
        polygons.push_back({QStringLiteral("0 0 %1 0 0 100 ").arg(100 * (i + 1)), 1.0 * i, 2});
    f.drawing.setStrata(polygons);
    f.drawing.Draw_TikeiPolygon();

    EXPECT_EQ(f.opsWith(QStringLiteral("polygon")),
              (QStringList{"polygon \"0 0 100 0 0 100 \" pen=0x00000000/0/0 brush=0x0096FAFA/0",
                           "polygon \"0 0 300 0 0 100 \" pen=0x00000000/0/0 brush=0x00FFFFFF/0",
                           "polygon \"0 0 400 0 0 100 \" pen=0x00000000/0/0 brush=0x00FFFFFF/0"}));
    // Each number is centred on its stratum's text point (align 2), so it
    // stays clear of the stratum's lines on every side.
    EXPECT_EQ(f.opsWith(QStringLiteral("層")),
              (QStringList{"text 0 100 \"①層\" color=0x00000000 align=2 size=90.9091",
                           "text 100 100 \"③層\" color=0x00000000 align=2 size=90.9091",
                           "text 150 100 \"④層\" color=0x00000000 align=2 size=90.9091"}));
}

// A narrowed range cuts each stratum at its frame, so the fills keep off the
// margin; a stratum wholly outside draws nothing.
TEST(SectionDrawing, StrataAreCutAtTheFrameOfANarrowedRange)
{
    Fixture f;
    f.data.DrawRange.XMin = 20;
    f.data.DrawRange.XMax = 60;
    f.data.DrawRange.YMin = 20;
    f.data.DrawRange.YMax = 60; // scale 125, frame 0..5000 both ways
    SetDrawRange(f.data.DrawRange, f.t, f.s);
    f.data.Lines.TisouDoshitu[0] = 2;
    f.data.Lines.TisouDoshitu[1] = 2;
    // In drawing units: a square reaching 1000 past the left and lower edges,
    // and one wholly right of the frame.
    f.drawing.setStrata({{QStringLiteral("-1000 -1000 2000 -1000 2000 2000 -1000 2000 "), 30, 30},
                         {QStringLiteral("6000 0 7000 0 7000 1000 "), 30, 30}});
    f.drawing.Draw_TikeiPolygon();
    const QStringList polygons = f.opsWith(QStringLiteral("polygon"));
    ASSERT_EQ(polygons.size(), 1);
    QStringList corners = polygons[0].section(QLatin1Char('"'), 1, 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList pairs;
    for (qsizetype i = 0; i + 1 < corners.size(); i += 2)
        pairs << corners[i] + QLatin1Char(',') + corners[i + 1];
    pairs.sort();
    EXPECT_EQ(pairs, (QStringList{"0,0", "0,2000", "2000,0", "2000,2000"})) << polygons[0].toStdString();
}

} // namespace
