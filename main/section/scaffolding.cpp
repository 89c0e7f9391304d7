#include "main/section/scaffolding.h"

#include "common/vb/vbdigits.h"
#include "common/vb/vberror.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace tervan {

namespace section {

namespace {

constexpr double FarX = 9999;
constexpr double FloorReach = 9999.999;
constexpr double OnLineTolerance = 0.00001;

// The ground line from the far point on the floors' side across the section.
std::vector<typZAHYOU> workingGround(const SectionLines& lines, bool towardsSmallerX)
{
    const int n = std::min<int>(lines.ZahyouCount[KindGround], PointCount);
    std::vector<typZAHYOU> w;
    if (n <= 0)
        return w;
    w.reserve(static_cast<std::size_t>(n) + 1);
    const typZAHYOU g0 = lines.Zahyou(0, KindGround);
    const typZAHYOU gn = lines.Zahyou(n - 1, KindGround);
    const bool ascending = g0.X < gn.X;
    // Walk from the end on the floors' side.
    const bool fromFirst = towardsSmallerX == ascending;
    const typZAHYOU& near = fromFirst ? g0 : gn;
    w.push_back({towardsSmallerX ? -FarX : FarX, near.Y});
    for (int i = 0; i < n; ++i)
        w.push_back(lines.Zahyou(fromFirst ? i : n - 1 - i, KindGround));
    return w;
}

// Ranges drawn as one straight line between their end points lose the
// ground points between them.
void straightenRanges(std::vector<typZAHYOU>& w, const SectionLines& lines, const SlopeRanges& ranges)
{
    for (int n = 0; n < SlopeRanges::UsedRanges; ++n) {
        const int upper = ranges.NoriIdx(0, n);
        const int lower = ranges.NoriIdx(1, n);
        if (upper == 0 || lower == 0 || ranges.NoriLineType[n] != 0 || upper + 1 == lower)
            continue;
        if (upper < 1 || upper > PointCount || lower < 1 || lower > PointCount)
            continue;
        const typZAHYOU gl = lines.Zahyou(lower - 1, KindGround);
        const typZAHYOU gu = lines.Zahyou(upper - 1, KindGround);
        std::size_t first = 0, second = 0;
        bool haveFirst = false, haveSecond = false;
        for (std::size_t i = 0; i < w.size(); ++i) {
            if (!haveFirst) {
                if (w[i] == gl) {
                    first = i;
                    haveFirst = true;
                } else {
                    continue;
                }
            }
            if (w[i] == gu) {
                second = i;
                haveSecond = true;
                break;
            }
        }
        if (haveFirst && haveSecond && second > first + 1)
            w.erase(w.begin() + static_cast<std::ptrdiff_t>(first) + 1, w.begin() + static_cast<std::ptrdiff_t>(second));
    }
}

// Closer than the tolerance, measured as GetDistance measures; the rounded
// distance is only worked out for points that are close at all.
bool near(const typZAHYOU& p, const typZAHYOU& q)
{
    return std::fabs(p.X - q.X) < 2 * OnLineTolerance && std::fabs(p.Y - q.Y) < 2 * OnLineTolerance &&
           GetDistance(p, q) < OnLineTolerance;
}

SegRec segment(const std::vector<typZAHYOU>& w, std::size_t k) { return {w[k].X, w[k].Y, w[k + 1].X, w[k + 1].Y}; }

// The first working-ground segment (1-based) that p lies on: the foot of its
// perpendicular strictly inside the segment and nearer than the tolerance;
// 0 when none. A point on a ground point belongs to the segment that ends
// there (atEnd, the outline's first point) or starts there (its last
// point), so that closing the outline repeats no point.
int segmentHolding(const std::vector<typZAHYOU>& w, const typZAHYOU& p, bool atEnd)
{
    constexpr double margin = 2 * OnLineTolerance;
    for (std::size_t k = 0; k + 1 < w.size(); ++k) {
        // Only a piece whose box (widened by the tolerance) holds p can.
        if (p.X < std::min(w[k].X, w[k + 1].X) - margin || p.X > std::max(w[k].X, w[k + 1].X) + margin ||
            p.Y < std::min(w[k].Y, w[k + 1].Y) - margin || p.Y > std::max(w[k].Y, w[k + 1].Y) + margin)
            continue;
        typZAHYOU foot;
        if (GetFootPoint(p, segment(w, k), foot) == 1 && GetDistance(p, foot) < OnLineTolerance)
            return static_cast<int>(k) + 1;
        if (near(p, atEnd ? w[k + 1] : w[k]))
            return static_cast<int>(k) + 1;
    }
    return 0;
}

typZAHYOU pointOf(const CDataPointList& list, int16_t pos)
{
    const CDataPoint& p = *list.item(pos);
    return {p.PtX, p.PtY};
}

void append(CDataPointList& list, const typZAHYOU& p)
{
    auto pt = list.AddNew();
    pt->PtX = p.X;
    pt->PtY = p.Y;
}

void writeCad(CadCollector& cad, const CDataAshibaList& list, double total, bool towardsSmallerX)
{
    for (int16_t k = 1; k <= list.count(); ++k) {
        const CDataPointList& pts = *list.item(k)->AshibaPoints();
        if (pts.count() == 0)
            continue;
        cad.CreateLine();
        for (int16_t i = 1; i <= pts.count(); ++i)
            cad.AddPoint(pts.item(i)->PtX, pts.item(i)->PtY);
        cad.AddPoint(pts.item(1)->PtX, pts.item(1)->PtY);
        cad.EntryShape();
    }
    if (list.count() == 0)
        return;
    const CDataPointList& top = *list.item(list.count())->AshibaPoints();
    if (top.count() < 2)
        return;
    const typZAHYOU p1 = pointOf(top, 1);
    const typZAHYOU p2 = pointOf(top, 2);
    const double d = towardsSmallerX ? 1 : -1;
    cad.CreateLeaderText(QStringLiteral("足場面積  ") + vb::FormatDigits(total, 3) + QStringLiteral(" (m2)"), 3, 3, 0);
    cad.AddPoint(p2.X, p2.Y);
    cad.AddPoint(p2.X - d, p2.Y + 1);
    cad.AddPoint(p2.X - 7 * d, p2.Y + 1);
    cad.EntryShape();
    if (towardsSmallerX)
        cad.CreateLinearDim({p1.X, p1.Y + 1, p2.X, p2.Y + 1, p1.X, p1.Y, p2.X, p2.Y, 0, 0});
    else
        cad.CreateLinearDim({p2.X, p2.Y + 1, p1.X, p1.Y + 1, p2.X, p2.Y, p1.X, p1.Y, 0, 0});
    cad.EntryShape();
}

} // namespace

double GetPolygonArea(const CDataPointList& points, bool direction)
{
    const int16_t n = points.count();
    if (n == 0)
        return 0;
    auto at = [&](int i) { return pointOf(points, static_cast<int16_t>(i == n + 1 ? 1 : i)); };
    double s = 0;
    if (direction) {
        for (int i = 1; i <= n; ++i) {
            const typZAHYOU a = at(i), b = at(i + 1);
            s += (a.X - b.X) * (a.Y + b.Y);
        }
    } else {
        for (int i = n + 1; i >= 2; --i) {
            const typZAHYOU a = at(i), b = at(i - 1);
            s += (a.X - b.X) * (a.Y + b.Y);
        }
    }
    return s / 2;
}

double DrawAshibaArea(const std::vector<typZAHYOU>& heads, int16_t rowCount, double drawScale, bool drawSwitch,
                      const AshibaContext& context, AshibaDrawing* drawing, CDataAshibaList* outlines)
{
    if (!context.IsAshiba || !context.Lines)
        return 0;
    if (rowCount > 0 && heads.size() < static_cast<std::size_t>(rowCount))
        vb::raise(vb::ErrNo::SubscriptOutOfRange);

    CDataAshibaList list;
    const bool towardsSmallerX = !context.SlopeFlag; // the list's orientation flag
    const double w = context.SlopeFlag ? context.AshibaHaba : -context.AshibaHaba;
    const double h = context.AshibaHikou;

    std::vector<typZAHYOU> ground = workingGround(*context.Lines, towardsSmallerX);
    if (context.Ranges)
        straightenRanges(ground, *context.Lines, *context.Ranges);
    list.IsDirectRight = towardsSmallerX;

    AshibaDrawing local;
    AshibaDrawing& out = drawing ? *drawing : local;
    out.Scale = drawScale;
    auto draw = [&](const typZAHYOU& a, const typZAHYOU& b) {
        if (drawSwitch)
            out.Lines.push_back({a.X, a.Y, b.X, b.Y});
    };

    bool havePrevFloor = false;
    SegRec prevFloor;
    for (int j = rowCount - 1; j >= 0; --j) {
        const typZAHYOU a = heads[static_cast<std::size_t>(j)];
        auto item = list.AddNew();
        CDataPointList& poly = *item->AshibaPoints();
        out.PenSet = true;

        // The floor meets the ground where it is nearest the head.
        const double floorY = a.Y - h;
        const SegRec floor{-FloorReach, floorY, FloorReach, floorY};
        double best = 9999999;
        typZAHYOU p1;
        bool found = false;
        for (std::size_t k = 0; k + 1 < ground.size(); ++k) {
            // A piece wholly above or below the floor cannot meet it.
            if (std::min(ground[k].Y, ground[k + 1].Y) > floorY || std::max(ground[k].Y, ground[k + 1].Y) < floorY)
                continue;
            typZAHYOU c;
            if (GetCrossPoint(1, floor, segment(ground, k), c) != 3)
                continue;
            const double dist = GetDistance(c, a);
            if (dist < best) {
                best = dist;
                p1 = c;
                found = true;
            }
        }
        if (!found)
            continue; // no floor, no outline

        const typZAHYOU p2{p1.X + w, p1.Y};
        draw(p1, p2);
        append(poly, p1);
        append(poly, p2);

        // Down from the outer end to the floor below or to the ground.
        const SegRec vertical{p2.X, p2.Y, p2.X, -FarX};
        typZAHYOU c;
        if (havePrevFloor && GetCrossPoint(1, vertical, prevFloor, c) == 3) {
            draw(p2, c);
            append(poly, c);
            append(poly, {prevFloor.X1, prevFloor.Y1});
        } else {
            for (std::size_t k = 0; k + 1 < ground.size(); ++k) {
                if (std::min(ground[k].X, ground[k + 1].X) > p2.X || std::max(ground[k].X, ground[k + 1].X) < p2.X)
                    continue;
                if (GetCrossPoint(1, vertical, segment(ground, k), c) == 3) {
                    draw(p2, c);
                    append(poly, c);
                    break;
                }
            }
        }
        prevFloor = {p1.X, p1.Y, p2.X, p2.Y};
        havePrevFloor = true;

        // Closed along the ground back to the floor's inner end.
        const int i1 = segmentHolding(ground, pointOf(poly, 1), true);
        const int i2 = segmentHolding(ground, pointOf(poly, poly.count()), false);
        if (i2 > 0) {
            for (int i = i2 + 1; i <= i1; ++i) {
                const typZAHYOU g = ground[static_cast<std::size_t>(i) - 1];
                draw(pointOf(poly, poly.count()), g);
                append(poly, g);
            }
            item->Area = GetPolygonArea(poly, list.IsDirectRight);
        }
    }

    const double total = vb::RoundByDigits(list.GetTotalArea(), 3);
    if (context.Cad && drawSwitch)
        writeCad(*context.Cad, list, total, towardsSmallerX);
    if (outlines)
        *outlines = list;
    return total;
}

} // namespace section

} // namespace tervan
