/*
 * Draws the section on a surface through a transform that supplies the bounds and the scale.
 * ALL_Redraw builds the line view and Draw_TikeiPolygon the filled strata view; both clear the
 * surface, then lay grid, curves and slope ranges over one another, so the order of calls decides
 * what stays visible. The slip surface and the anchorage ground go through drawCurve to
 * DrawSlideLine, while the other kinds are joined by straight lines. Pen, brush and text settings
 * live on the surface and carry over from call to call, so a step has to set those it depends on.
 */
#include "main/section/sectiondrawing.h"

#include "main/section/sectionmeasure.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

#include <QPointF>

#include <algorithm>
#include <functional>
#include <vector>
#include <cmath>

namespace tervan {

namespace section {

using namespace basDrawAshiba;

namespace {

constexpr double MarkerRadius = 10;     // point markers, drawing units
constexpr double RangeEndRadius = 12;   // slope-range end points
constexpr double SlideSolidWidth = 12;  // generated lines
constexpr double RangeLineWidth = 15;   // slope-range lines
constexpr int MaxStrataPolygons = 20;
// How far below the X axis its scale numbers stand (drawing units): a line of
// text and a little, so the numbers hang under the axis in the margin.
constexpr double ScaleNumberDrop = 1.9 * DrawTextSize;

void solidPen(draw::DrawSurface& s)
{
    s.setPenStyle(draw::PenSolid);
    s.setPenWidth(SlideSolidWidth);
}

void dottedPen(draw::DrawSurface& s)
{
    s.setPenStyle(draw::PenDot);
    s.setPenWidth(1);
}

// The points a line kind holds, never more than the arrays have room for.
int16_t pointCount(const SectionLines& lines, int16_t kind)
{
    // A damaged count is brought into the array's range: -1 gives 0 and 600 gives 501, so loops
    // over the points cannot run past the grid.
    return std::clamp<int16_t>(lines.ZahyouCount[static_cast<size_t>(kind)], 0, PointCount);
}

} // namespace

// Strokes one line as a chain in which each piece starts where the last one ended. For a plain
// point, an arc and two plain points, it draws a solid line to the arc's point, a dotted one to
// the arc's centre, the solid arc, a dotted line to the third point and a solid one to the fourth.
// Returns the number of points, 0 for an empty line.
int DrawSlideLine(draw::DrawSurface& s, const DrawTransform& t, const SlideDrawLine& line, double scale)
{
    bool afterArc = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const SlideDrawPoint& p = line[i];
        if (p.IsArc) {
            if (i == 0) {
                dottedPen(s);
                // A line from the point to itself sets the position from which the following
                // DrawLineTo goes on.
                DrawLine(s, t, p.X, p.Y, p.X, p.Y, scale);
            } else {
                solidPen(s);
                DrawLineTo(s, t, p.X, p.Y, scale);
            }
            dottedPen(s);
            DrawLineTo(s, t, p.CenterX, p.CenterY, scale);
            solidPen(s);
            DrawArc(s, t, p.CenterX, p.CenterY, p.Radius, p.StartAngle, p.EndAngle, scale);
            // Makes the line to the next plain point dotted. If another arc follows directly, its
            // approach is solid and the flag simply stays set.
            afterArc = true;
        } else if (i == 0) {
            solidPen(s);
            DrawLine(s, t, p.X, p.Y, p.X, p.Y, scale);
        } else if (afterArc) {
            dottedPen(s);
            DrawLineTo(s, t, p.X, p.Y, scale);
            afterArc = false;
        } else {
            solidPen(s);
            DrawLineTo(s, t, p.X, p.Y, scale);
        }
    }
    return static_cast<int>(line.size());
}

// The values start at lo itself, not at a multiple of step: 5 to 30 by 10 gives 5, 15 and 25. With
// lo above hi the list is empty.
std::vector<double> GridValues(double lo, double hi, double step)
{
    std::vector<double> values;
    // The negated comparison also turns away a NaN step, which would otherwise end up in the loop.
    if (!(step > 0) || !std::isfinite(lo) || !std::isfinite(hi) || (hi - lo) / step > MaxGridLines)
        return values;
    // The steps are added one by one, as the values are drawn; the count
    // bounds the loop where a step is too small to change a large value.
    for (double v = lo; v <= hi; v += step) {
        // MaxGridLines intervals have one value more than that, so a list of MaxGridLines + 1 is
        // still complete; beyond it the whole list is dropped rather than cut short.
        if (values.size() > size_t(MaxGridLines))
            return {};
        values.push_back(v);
    }
    return values;
}

SectionDrawing::SectionDrawing(draw::DrawSurface& surface, const DrawTransform& t, const typDRAWRANGE& range,
                               const SectionLines& lines, const SlopeRangesWork& rangesWk)
    : s_(surface), t_(t), range_(range), lines_(lines), ranges_(rangesWk)
{
}

void SectionDrawing::ALL_Redraw()
{
    s_.clear();
    DrawAxisGrid();
    // The current kind is left out here and drawn after the loop, so that its red line lies over
    // the black ones where they meet.
    for (int16_t kind = 0; kind <= KindLastStratum; ++kind) {
        if (kind != currentKind_)
            DrawZahyouLine(draw::Black, kind);
    }
    DrawZahyouLine(draw::Red, currentKind_);
    DrawNorimenRanges();
}

void SectionDrawing::DrawZahyouLine(draw::Colour colour, int16_t kind)
{
    s_.setPenColor(colour);
    s_.setTextColor(colour);
    s_.setBrushColor(colour);
    s_.setPenWidth(1);
    s_.setPenStyle(draw::PenSolid);

    const int16_t count = pointCount(lines_, kind);
    if (count < 1)
        return;
    const auto& z = lines_.Zahyou;
    // A first point at or above NoPointValue marks the line as not entered, whatever its count
    // says.
    if (z(0, kind).X >= NoPointValue || z(0, kind).Y >= NoPointValue)
        return;

    const double scale = t_.DrawScale;
    // A point outside the range in effect is left unmarked like the lines cut
    // at its frame, so its number does not stand on the margin's scale numbers.
    const auto mark = [&](const typZAHYOU& p, int number) {
        if (!insideFrame(p))
            return;
        DrawCircle(s_, t_, p.X, p.Y, MarkerRadius, scale);
        DrawTextAt(s_, t_, p.X, p.Y, QString::number(number), draw::AlignRightBottom, scale);
    };
    mark(z(0, kind), 1);
    // The two kinds with shape codes get only their markers in the loop; their connecting lines
    // may be arcs and are drawn by the curve functions below.
    const bool straight = kind != KindSlip && kind != KindAnchorage;
    // A point outside the frame loses its marker and number but still takes part in the line.
    // Numbers are 1-based, so index i carries i + 1.
    for (int i = 1; i < count; ++i) {
        const typZAHYOU& p = z(i, kind);
        mark(p, i + 1);
        if (straight)
            DrawLine(s_, t_, z(i - 1, kind).X, z(i - 1, kind).Y, p.X, p.Y, scale);
    }
    if (kind == KindSlip)
        DrawSuberimenCurve(colour);
    else if (kind == KindAnchorage)
        DrawTeityakuCurve(colour);
}

void SectionDrawing::DrawSuberimenCurve(draw::Colour colour)
{
    drawCurve(colour, KindSlip, lines_.SuberimenKeijyou);
}

void SectionDrawing::DrawTeityakuCurve(draw::Colour colour)
{
    drawCurve(colour, KindAnchorage, lines_.TeityakuKeijyou);
}

void SectionDrawing::drawCurve(draw::Colour colour, int16_t kind, const std::array<int16_t, PointCount>& codes)
{
    const int16_t count = pointCount(lines_, kind);
    std::vector<typZAHYOU> points;
    std::vector<int16_t> pointCodes;
    points.reserve(count);
    pointCodes.reserve(count);
    // Points and codes are filled together, so code i belongs to point i when the generator gets
    // them.
    for (int i = 0; i < count; ++i) {
        points.push_back(lines_.Zahyou(i, kind));
        pointCodes.push_back(codes[static_cast<size_t>(i)]);
    }

    SlideDrawLine line;
    // The generator turns points and codes into the line to stroke; without one the points are
    // passed on as they are and the codes have no effect.
    if (generator_) {
        line = generator_(points, pointCodes);
    } else {
        line.reserve(points.size());
        for (const typZAHYOU& p : points)
            line.push_back({p.X, p.Y});
    }

    // Of the pen settings only the colour lasts: DrawSlideLine chooses style and width anew for
    // each piece.
    s_.setPenColor(colour);
    s_.setPenStyle(draw::PenDot);
    s_.setPenWidth(1);
    s_.setBrushStyle(draw::BrushNone);
    s_.setBrushColor(s_.backColor());
    DrawSlideLine(s_, t_, line, t_.DrawScale);
}

void SectionDrawing::DrawAxisGrid()
{
    s_.setPenColor(draw::ButtonFace);
    s_.setTextColor(draw::Black);
    s_.setPenStyle(draw::PenDot);
    s_.setPenWidth(1);

    // The bounds come from the transform in effect, while range_ supplies only the switches and
    // the intervals.
    const double xmin = t_.DrawXMin;
    const double xmax = t_.DrawXMax;
    const double ymin = t_.DrawYMin;
    const double ymax = t_.DrawYMax;
    const double scale = t_.DrawScale;
    if (range_.GridOn == 1) {
        for (double y : GridValues(ymin, ymax, range_.GridStepY))
            DrawLine(s_, t_, xmin, y, xmax, y, scale);
        for (double x : GridValues(xmin, xmax, range_.GridStepX))
            DrawLine(s_, t_, x, ymin, x, ymax, scale);
    }
    if (range_.AxisOn != 1)
        return;

    s_.setPenStyle(draw::PenInsideFrame);
    s_.setPenColor(draw::Black);
    DrawLine(s_, t_, xmin, ymin, xmax, ymin, scale);
    DrawLine(s_, t_, xmin, ymin, xmin, ymax, scale);
    // The Y scale numbers end 2 % of the width left of the axis and are raised by 0.5 in section
    // units: with X from 0 to 100, the number 20 is placed at (-2, 20.5).
    const double labelX = xmin - 0.02 * (xmax - xmin);
    for (double y : GridValues(ymin, ymax, range_.LabelStepY))
        DrawTextAt(s_, t_, labelX, y + 0.5, vb::CStr(y), draw::AlignRightBottom, scale);
    // Standing on the axis the X scale numbers would lie inside the picture,
    // over the numbers of the points near the axis; they hang below it in the
    // margin instead, still ending at their value.
    for (double x : GridValues(xmin, xmax, range_.LabelStepX))
        DrawTextOffset(s_, t_, x, ymin, 0, -ScaleNumberDrop, vb::CStr(x), draw::AlignRightBottom, scale);
}

QString SectionDrawing::clippedOutline(const QString& outline) const
{
    // The frame in drawing units runs from 0 to these values. Without a positive extent, or if the
    // text cannot be parsed, the outline is returned uncut.
    const double umax = basDrawAshiba::ToDrawX(t_, t_.DrawXMax);
    const double vmax = basDrawAshiba::ToDrawY(t_, t_.DrawYMax);
    QList<int32_t> values;
    if (umax <= 0 || vmax <= 0 || !draw::parsePolygonCorners(outline, &values))
        return outline;
    std::vector<QPointF> corners;
    for (qsizetype i = 0; i + 1 < values.size(); i += 2)
        corners.emplace_back(values[i], values[i + 1]);
    // Cut the outline at each frame edge in turn (Sutherland-Hodgman); the
    // inside of an edge is where side() is not negative.
    const auto cutAt = [&corners](const std::function<double(const QPointF&)>& side) {
        // A corner inside is kept, and an edge that changes sides adds its crossing point. With
        // umax 100, the edge from (50, 0) to (150, 0) has sa = 50 and sb = -50, so the cut lies
        // halfway, at (100, 0). The signs differ there, so sa - sb cannot be 0.
        std::vector<QPointF> kept;
        for (size_t i = 0; i < corners.size(); ++i) {
            const QPointF& a = corners[i];
            const QPointF& b = corners[(i + 1) % corners.size()];
            const double sa = side(a);
            const double sb = side(b);
            if (sa >= 0)
                kept.push_back(a);
            if ((sa >= 0) != (sb >= 0))
                kept.push_back(a + (b - a) * (sa / (sa - sb)));
        }
        corners = std::move(kept);
    };
    // Each cut works on the result of the one before. An outline wholly beyond one edge loses all
    // its corners, and the returned text is empty.
    cutAt([](const QPointF& p) { return p.x(); });
    cutAt([umax](const QPointF& p) { return umax - p.x(); });
    cutAt([](const QPointF& p) { return p.y(); });
    cutAt([vmax](const QPointF& p) { return vmax - p.y(); });
    QString text;
    for (const QPointF& p : corners)
        text += QString::number(std::lround(p.x())) + QLatin1Char(' ') + QString::number(std::lround(p.y()))
                + QLatin1Char(' ');
    return text;
}

bool SectionDrawing::insideFrame(const typZAHYOU& p) const
{
    // A range without extent has no frame to leave.
    if (t_.DrawXMax <= t_.DrawXMin || t_.DrawYMax <= t_.DrawYMin)
        return true;
    // The tolerance grows with the larger extent, 1e-7 for a range of 100, so a point on the frame
    // is not lost to rounding.
    const double slack = 1e-9 * std::max(t_.DrawXMax - t_.DrawXMin, t_.DrawYMax - t_.DrawYMin);
    return p.X >= t_.DrawXMin - slack && p.X <= t_.DrawXMax + slack && p.Y >= t_.DrawYMin - slack
           && p.Y <= t_.DrawYMax + slack;
}

int16_t SectionDrawing::groundCount() const
{
    return pointCount(lines_, KindGround);
}

// Takes the 1-based number that the slope ranges store. Nothing is checked here: callers first
// make sure that it lies in 1 to groundCount().
const typZAHYOU& SectionDrawing::groundPoint(int number) const
{
    return lines_.Zahyou(number - 1, KindGround);
}

void SectionDrawing::DrawNorimenRanges()
{
    const double scale = t_.DrawScale;
    for (int16_t n = 0; n < SlopeRanges::UsedRanges; ++n) {
        for (int e = 0; e <= 1; ++e) {
            const int idx = ranges_.NoriIdxWk(e, n);
            if (idx == 0)
                continue;
            // Set again for each end, because Norimen_Line of the previous range leaves the pen at
            // its own width.
            s_.setPenColor(draw::Blue);
            s_.setBrushColor(draw::Blue);
            s_.setPenWidth(RangeEndRadius);
            s_.setPenStyle(draw::PenSolid);
            s_.setBrushStyle(draw::BrushNone);
            // An end outside the range in effect stays unmarked, as the
            // ground points there do.
            if (idx >= 1 && idx <= groundCount() && insideFrame(groundPoint(idx)))
                DrawCircle(s_, t_, groundPoint(idx).X, groundPoint(idx).Y, RangeEndRadius, scale);
        }
        // Called even when an end is not set; Norimen_Line then draws nothing and returns 0.
        Norimen_Line(n, false);
    }
}

// Draws range n and returns the length of what it drew, 0 when there is nothing to draw. It also
// refreshes slopeFlag_ from rightDown_, which decides which end becomes a; the length does not
// depend on it.
float SectionDrawing::Norimen_Line(int16_t n, bool select)
{
    s_.setPenStyle(draw::PenSolid);
    s_.setPenWidth(RangeLineWidth);
    s_.setPenColor(select ? draw::Cyan : draw::Blue);

    slopeFlag_ = rightDown_;
    const int upper = ranges_.NoriIdxWk(0, n);
    const int lower = ranges_.NoriIdxWk(1, n);
    const int a = slopeFlag_ ? upper : lower;
    const int b = slopeFlag_ ? lower : upper;
    if (a == 0 || b == 0)
        return 0;
    // End points the ground line does not hold (a damaged section) draw nothing.
    if (a < 1 || b < 1 || a > groundCount() || b > groundCount())
        return 0;

    const double scale = t_.DrawScale;
    double length = 0;
    if (ranges_.NoriLineTypeWk[static_cast<size_t>(n)] != 0) {
        // Follows the ground through each point in between, in either direction: a = 5 and b = 2
        // gives 5-4, 4-3 and 3-2. Equal ends give no segment and a length of 0.
        const int step = a < b ? 1 : -1;
        for (int p = a; p != b; p += step) {
            const typZAHYOU& from = groundPoint(p);
            const typZAHYOU& to = groundPoint(p + step);
            DrawLine(s_, t_, from.X, from.Y, to.X, to.Y, scale);
            length += GetLength3(from, to);
        }
    } else {
        DrawLine(s_, t_, groundPoint(b).X, groundPoint(b).Y, groundPoint(a).X, groundPoint(a).Y, scale);
        length = GetLength3(groundPoint(b), groundPoint(a));
    }
    return static_cast<float>(length);
}

void SectionDrawing::Draw_TikeiPolygon()
{
    s_.clear();
    s_.setPenColor(draw::Black);
    s_.setPenStyle(draw::PenSolid);
    s_.setBrushStyle(draw::BrushSolid);
    s_.setPenWidth(0);
    s_.setTextColor(draw::Black);
    s_.setTextAlign(draw::AlignLeftTop);

    // The limit of 20 keeps the index inside the soil array and the labels within the circled
    // digits 1 to 20.
    const int count = std::min<int>(static_cast<int>(strata_.size()), MaxStrataPolygons);
    const auto soil = [this](int i) { return lines_.TisouDoshitu[static_cast<size_t>(i)]; };
    for (int i = 0; i < count; ++i) {
        if (soil(i) < 0)
            continue;
        // A code above 10 has no colour of its own and takes that of code 0; a negative one has
        // already skipped the stratum.
        const int code = soil(i) <= SoilCodeUpper ? soil(i) : 0;
        s_.setBrushColor(static_cast<draw::Colour>(doshituColor_[static_cast<size_t>(code)]));
        s_.setPolygon(clippedOutline(strata_[static_cast<size_t>(i)].Outline));
    }
    // A second pass, so that no fill can cover the label of an earlier stratum.
    for (int i = 0; i < count; ++i) {
        if (soil(i) < 0)
            continue;
        // U+2460 is the circled 1, so index 2 gives U+2462, the circled 3.
        const QString label = QString(QChar(0x2460 + i)) + QStringLiteral("層");
        DrawTextAt(s_, t_, strata_[static_cast<size_t>(i)].LabelX, strata_[static_cast<size_t>(i)].LabelY, label,
                   draw::AlignCentre, t_.DrawScale);
    }
    // Curves, grid and ranges come after the fills, which would otherwise hide them.
    DrawSuberimenCurve(draw::Red);
    DrawTeityakuCurve(draw::Black);
    DrawAxisGrid();
    DrawNorimenRanges();
}

} // namespace section

} // namespace tervan
