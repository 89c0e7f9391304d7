/*
 * Takes the recorded operations of a section drawing and replays them into a new coordinate system
 * fitted to what they show. The old axes and grid are found by drawing them again on a scratch
 * surface and comparing, then left out of the measured extent and replaced by new ones. The
 * extent, rounded to grid steps, gives a second transform; a scale and an offset per axis carry
 * each remaining operation from the old drawing units to the new. KaniSectionPicture paints the
 * result into an image. The transform and range passed in must be those the recorded drawing was
 * made with, or neither the grid search nor the conversion fits.
 */
#include "main/report/kanipicture.h"

#include "main/section/sectiondrawing.h"
#include "main/section/sloperanges.h"

#include "platform/draw/painterreplay.h"

#include <QPainter>
#include <QPolygonF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace tervan::report {

namespace {

using draw::DrawOp;
using section::DrawTransform;

// What identifies an operation of the axes and grid among the drawing's.
QString gridKey(const DrawOp& op)
{
    // Numbers are compared as text, so two operations match when their coordinates print alike.
    // Colour, pen width and text size are not part of the key.
    const auto n = [](double v) { return draw::dumpNumber(v); };
    switch (op.kind) {
    case DrawOp::Kind::Line:
        return QStringLiteral("L %1 %2 %3 %4 %5").arg(n(op.v[0]), n(op.v[1]), n(op.v[2]), n(op.v[3])).arg(op.pen.Style);
    case DrawOp::Kind::Text:
        return QStringLiteral("T %1 %2 %3 %4").arg(n(op.text.X), n(op.text.Y), op.str).arg(op.text.Align);
    default:
        return QStringLiteral("other");
    }
}

// The axes and grid the window drew over range with t.
std::vector<DrawOp> axesAndGrid(const DrawTransform& t, const section::typDRAWRANGE& range, float textSize)
{
    // An empty section and empty slope ranges are passed, and just DrawAxisGrid is called, so the
    // recording holds the axes and grid alone.
    draw::RecordingSurface s;
    s.setTextSize(textSize);
    const section::SectionLines none;
    const section::SlopeRangesWork noRanges;
    section::SectionDrawing(s, t, range, none, noRanges).DrawAxisGrid();
    return s.ops();
}

// The indexes of the window's axes and grid among its operations: the run
// that matches them, else each that matches one of them.
std::vector<bool> gridOps(const std::vector<DrawOp>& ops, const std::vector<DrawOp>& grid, size_t* at)
{
    std::vector<bool> mark(ops.size(), false);
    *at = ops.size();
    // With nothing to look for, the position stays at ops.size(), which the caller takes as "not
    // found" and draws the new grid first.
    if (grid.empty())
        return mark;
    QStringList keys;
    for (const DrawOp& g : grid)
        keys << gridKey(g);
    // Writing the bound as i + grid.size() avoids an unsigned underflow when the drawing has fewer
    // operations than the grid.
    for (size_t i = 0; i + grid.size() <= ops.size(); ++i) {
        bool same = true;
        for (size_t k = 0; k < grid.size() && same; ++k)
            same = gridKey(ops[i + k]) == keys[qsizetype(k)];
        if (same) {
            std::fill(mark.begin() + qsizetype(i), mark.begin() + qsizetype(i + grid.size()), true);
            *at = i;
            return mark;
        }
    }
    // Without an unbroken run, operations are matched singly. A used key is cleared, so one grid
    // line claims one operation and a second identical line stays part of the drawing. No key made
    // by gridKey is empty, so a cleared one cannot match again.
    for (size_t i = 0; i < ops.size(); ++i) {
        const qsizetype k = keys.indexOf(gridKey(ops[i]));
        if (k >= 0) {
            mark[i] = true;
            keys[k].clear();
            *at = std::min(*at, i);
        }
    }
    return mark;
}

// Bounding box that grows point by point. The corners mean nothing while empty is true, and a
// single point gives a box of zero size that is not empty.
struct Extent {
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    bool empty = true;
    void add(double x, double y)
    {
        if (!std::isfinite(x) || !std::isfinite(y))
            return;
        if (empty) {
            x0 = x1 = x;
            y0 = y1 = y;
            empty = false;
            return;
        }
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    }
};

// The section's points and the solid lines and arcs of the drawing, in m.
Extent extentOf(const std::vector<DrawOp>& ops, const std::vector<bool>& grid, const DrawTransform& t,
                const section::SectionLines& lines)
{
    Extent e;
    for (int kind = section::KindGround; kind <= section::KindLastStratum; ++kind) {
        // The stored count is clamped so that a bad value cannot index past the point array.
        const int n = std::clamp<int>(lines.ZahyouCount[size_t(kind)], 0, section::PointCount);
        for (int i = 0; i < n; ++i) {
            const section::typZAHYOU& p = lines.Zahyou(i, kind);
            if (p.X < section::NoPointValue && p.Y < section::NoPointValue)
                e.add(p.X, p.Y);
        }
    }
    // Operations are in drawing units, the section's points in metres; this turns the former back
    // through the transform they were drawn with.
    const auto addUnits = [&](double u, double v) {
        e.add(section::basDrawAshiba::FromDrawX(t, u), section::basDrawAshiba::FromDrawY(t, v));
    };
    for (size_t i = 0; i < ops.size(); ++i) {
        const DrawOp& op = ops[i];
        // Circles, texts and polygons that pass this test add nothing either, since just lines and
        // arcs are handled below.
        if (grid[i] || op.pen.Style == draw::PenDot || op.pen.Style == draw::PenNone)
            continue;
        if (op.kind == DrawOp::Kind::Line) {
            addUnits(op.v[0], op.v[1]);
            addUnits(op.v[2], op.v[3]);
        } else if (op.kind == DrawOp::Kind::Arc) {
            // The end angle is raised by full turns until it is not below the start: 3 to 1 rad
            // becomes 3 to about 7.28.
            double a1 = op.v[3], a2 = op.v[4];
            while (a2 < a1)
                a2 += 2 * std::numbers::pi;
            // An arc can bulge past its end points, so 33 points along it are measured. For a full
            // turn they lie 11.25 degrees apart, which misses an extreme by at most about 0.5 % of
            // the radius.
            for (int k = 0; k <= 32; ++k) {
                const double a = a1 + (a2 - a1) * k / 32;
                addUnits(op.v[0] + op.v[2] * std::cos(a), op.v[1] + op.v[2] * std::sin(a));
            }
        }
    }
    return e;
}

// The bounds rounded out to the grid's interval.
void roundOut(double& lo, double& hi, double step)
{
    // With step 5, 3.2 to 17.5 becomes 0 to 20. The 1e-9 keeps a bound that already lies on a grid
    // line in place: 0.3 / 0.1 comes out just below 3, and a plain floor would move it to 0.2. A
    // span of too many steps is left unrounded.
    if (step > 0 && (hi - lo) / step < section::MaxGridLines) {
        lo = std::floor(lo / step + 1e-9) * step;
        hi = std::ceil(hi / step - 1e-9) * step;
    }
    // A span of zero would give no usable scale, so it is opened by half a step each way: 10 to 10
    // with step 5 becomes 7.5 to 12.5.
    if (!(hi > lo)) {
        const double half = step > 0 ? step / 2 : 0.5;
        lo -= half;
        hi += half;
    }
}

// A polygon's corners cut to the rectangle (Sutherland-Hodgman).
QPolygonF clipped(const QPolygonF& poly, const QRectF& r)
{
    QPolygonF out = poly;
    // One pass cuts against one side and leaves its result in out, which the next pass reads. The
    // last corner is joined to the first, and an empty polygon stays empty.
    const auto edge = [&](auto inside, auto cross) {
        QPolygonF in = out;
        out.clear();
        for (qsizetype i = 0; i < in.size(); ++i) {
            const QPointF a = in[i], b = in[(i + 1) % in.size()];
            const bool ia = inside(a), ib = inside(b);
            if (ia)
                out << a;
            if (ia != ib)
                out << cross(a, b);
        }
    };
    // Called only for an edge whose ends lie on opposite sides of x, so the divisor is not zero.
    // From (0, 0) to (10, 20), x = 4 gives (4, 8).
    const auto atX = [](QPointF a, QPointF b, double x) {
        return QPointF(x, a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x()));
    };
    const auto atY = [](QPointF a, QPointF b, double y) {
        return QPointF(a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()), y);
    };
    edge([&](QPointF p) { return p.x() >= r.left(); }, [&](QPointF a, QPointF b) { return atX(a, b, r.left()); });
    edge([&](QPointF p) { return p.x() <= r.right(); }, [&](QPointF a, QPointF b) { return atX(a, b, r.right()); });
    edge([&](QPointF p) { return p.y() >= r.top(); }, [&](QPointF a, QPointF b) { return atY(a, b, r.top()); });
    edge([&](QPointF p) { return p.y() <= r.bottom(); }, [&](QPointF a, QPointF b) { return atY(a, b, r.bottom()); });
    return out;
}

} // namespace

draw::RecordingSurface KaniSectionDrawing(const draw::RecordingSurface& shown, const section::DrawTransform& t,
                                          const section::typDRAWRANGE& range, const section::SectionLines& lines,
                                          const QSizeF& frameMm)
{
    const std::vector<DrawOp>& ops = shown.ops();
    size_t gridAt = 0;
    const std::vector<bool> grid = gridOps(ops, axesAndGrid(t, range, float(section::DrawTextSize)), &gridAt);
    const Extent e = extentOf(ops, grid, t, lines);
    // The negated comparison also catches a scale that is not a number. frameMm must be non-empty
    // because its height is a divisor below.
    if (e.empty || !(t.DrawScale > 0) || frameMm.isEmpty())
        return shown;

    // The new range: the extent rounded out to the grid.
    section::typDRAWRANGE r = range;
    r.XMin = e.x0;
    r.XMax = e.x1;
    r.YMin = e.y0;
    r.YMax = e.y1;
    roundOut(r.XMin, r.XMax, range.GridStepX);
    roundOut(r.YMin, r.YMax, range.GridStepY);
    draw::RecordingSurface out;
    DrawTransform t2;
    // Fills t2 from the new range; the scale and the minima read from it below are valid from here
    // on.
    section::SetDrawRange(r, t2, out);
    const double s2 = t2.DrawScale;
    const QRectF content(0, 0, (t2.DrawXMax - t2.DrawXMin) * s2, (t2.DrawYMax - t2.DrawYMin) * s2);

    // The coordinate system: the content with a margin that holds the axis
    // numbers, widened or heightened to the frame's proportions; texts as
    // high as the frame needs them.
    const double aspect = frameMm.width() / frameMm.height();
    // The box grows on one axis only, equally on both sides, so the content stays centred. A box
    // of 1000 x 500 in a frame of 178 x 109 becomes about 612 high, 56 more above and below.
    const auto box = [&](double margin) {
        QRectF b = content.adjusted(-margin, -margin, margin, margin);
        if (b.width() / b.height() < aspect) {
            const double w = b.height() * aspect;
            b.adjust(-(w - b.width()) / 2, 0, (w - b.width()) / 2, 0);
        } else {
            const double h = b.width() / aspect;
            b.adjust(0, -(h - b.height()) / 2, 0, (h - b.height()) / 2);
        }
        return b;
    };
    const double baseMargin = 0.05 * section::DrawSize;
    // Converts the label height in mm to drawing units at the box's scale, but not below the
    // normal text size. A box 10900 units high in a 109 mm frame has 100 units per mm, so 2.5 mm
    // needs 250.
    const auto textFor = [&](const QRectF& b) {
        return std::max(double(section::DrawTextSize), b.height() / frameMm.height() * KaniPictureLabelMm);
    };
    // Margin and text size depend on each other. The text size is estimated from the box with the
    // base margin, three such heights may widen the margin, and the final size is then taken from
    // the resulting box.
    const QRectF view = box(std::max(baseMargin, 3 * textFor(box(baseMargin))));
    const double text = textFor(view);
    out.setScaleLeft(view.left());
    out.setScaleWidth(view.width());
    // Drawing units grow upwards while QRectF's bottom is its largest y, so the scale starts there
    // and runs down with a negative height.
    out.setScaleTop(view.bottom());
    out.setScaleHeight(-view.height());
    const double textScale = text / section::DrawTextSize;

    // From the window's drawing units to the new ones.
    const double k = s2 / t.DrawScale;
    const double bx = (t.DrawXMin - t2.DrawXMin) * s2;
    const double by = (t.DrawYMin - t2.DrawYMin) * s2;
    const auto X = [&](double u) { return u * k + bx; };
    const auto Y = [&](double v) { return v * k + by; };

    const section::SectionLines none;
    const section::SlopeRangesWork noRanges;
    const auto drawGrid = [&] {
        out.setTextSize(float(text));
        section::SectionDrawing(out, t2, r, none, noRanges).DrawAxisGrid();
    };
    if (gridAt >= ops.size())
        drawGrid();
    for (size_t i = 0; i < ops.size(); ++i) {
        // The new grid takes the old one's place in the order, so what was painted over the grid
        // still covers it.
        if (i == gridAt)
            drawGrid();
        if (grid[i])
            continue;
        const DrawOp& op = ops[i];
        // Pen and brush are set again for each operation, since drawing the grid may have changed
        // them on the surface. The pen width is carried over unscaled.
        out.setPenColor(op.pen.Color);
        out.setPenWidth(op.pen.Width);
        out.setPenStyle(op.pen.Style);
        out.setBrushColor(op.brush.Color);
        out.setBrushStyle(op.brush.Style);
        switch (op.kind) {
        case DrawOp::Kind::Line:
            out.line(X(op.v[0]), Y(op.v[1]), X(op.v[2]), Y(op.v[3]));
            break;
        case DrawOp::Kind::Circle:
            // Only the centre moves and the radius keeps its units, unlike an arc, whose radius is
            // a length of the section and is scaled with it.
            out.circle(X(op.v[0]), Y(op.v[1]), op.v[2]);
            break;
        case DrawOp::Kind::Arc:
            out.arc(X(op.v[0]), Y(op.v[1]), op.v[2] * k, op.v[3], op.v[4]);
            break;
        case DrawOp::Kind::Text:
            out.setTextColor(op.text.Color);
            out.setTextAlign(op.text.Align);
            // Scaled by a common factor, so texts of different sizes keep their proportions.
            out.setTextSize(float(op.text.Size * textScale));
            out.setTextX(X(op.text.X));
            out.setTextY(Y(op.text.Y));
            out.setText(op.str);
            break;
        case DrawOp::Kind::Polygon: {
            QList<int32_t> v;
            if (!draw::parsePolygonCorners(op.str, &v))
                break;
            QPolygonF poly;
            for (qsizetype j = 0; j + 1 < v.size(); j += 2)
                poly << QPointF(X(v[j]), Y(v[j + 1]));
            // A stratum may be closed at the bottom of the old display range, far below the new
            // extent; without the cut it would run into the margin.
            poly = clipped(poly, content);
            // Fewer than three corners means nothing of the area is left in view.
            if (poly.size() < 3)
                break;
            QString corners;
            for (const QPointF& p : poly)
                corners += QStringLiteral("%1 %2 ").arg(std::lround(p.x())).arg(std::lround(p.y()));
            out.setPolygon(corners);
            break;
        }
        }
    }
    return out;
}

QImage KaniSectionPicture(const draw::RecordingSurface& shown, const section::DrawTransform& t,
                          const section::typDRAWRANGE& range, const section::SectionLines& lines,
                          const PictureFrame& frame)
{
    QImage image(frame.pixels, QImage::Format_RGB32);
    // A QImage made from a size has undefined pixels, and the replayed drawing need not cover them
    // all.
    image.fill(Qt::white);
    const draw::RecordingSurface drawing = KaniSectionDrawing(shown, t, range, lines, frame.millimetres);
    QPainter painter(&image);
    // The drawing fills the whole image, so the frame's pixels and millimetres must have the same
    // proportions, or the picture is stretched.
    draw::replay(drawing, painter, QRectF(QPointF(0, 0), QSizeF(frame.pixels)));
    return image;
}

} // namespace tervan::report
