// One anchor axis of the layout: from its head into the ground, through the
// slip surface, to the anchorage ground plus the insertion margin.

#include "main/autodesign/anchorlayout.h"

#include "main/section/planegeometry.h"
#include "main/section/sectionmeasure.h"
#include "main/section/stblin.h"

#include <algorithm>
#include <cmath>

namespace tervan {

namespace autodesign {

using section::Pi;
using section::SegRec;
using section::SlidePoint;
using section::typZAHYOU;

namespace {

// The generated points of a line that the count says were made.
int pieceCount(const std::vector<SlidePoint>& points, int16_t count)
{
    return std::min<int>(count, int(points.size()));
}

} // namespace

void AnchorLayout::SetAnchorLine(double x, double y, double angle, double inclination, LayoutState& state,
                                 int16_t& errNo) const
{
    const double direction = (360 - angle) * Pi / 180;
    state.AncDirection = direction;
    const typZAHYOU head{x, y};
    const SegRec axis{x, y, x + 10000 * std::cos(direction), y + 10000 * std::sin(direction)};

    const std::vector<Crossing> slip =
        crossPieces(shapes_.SuberiSlidePoint, pieceCount(shapes_.SuberiSlidePoint, shapes_.SuberiSlideCnt), head,
                    inclination, axis, true);
    if (slip.empty()) {
        errNo = 4;
        return;
    }
    // The slip crossing counts even when the row then misses the anchorage ground.
    if (state.SuberiCount < kRowSlots)
        state.SuberiPoint[size_t(state.SuberiCount++)] = slip.front().point;

    std::vector<SlidePoint> own;
    if (!patternAnchorage_)
        own = anchoragePieces();
    const std::vector<SlidePoint>& pieces = patternAnchorage_ ? *patternAnchorage_ : own;
    const std::vector<Crossing> anchorage = crossPieces(pieces, int(pieces.size()), head, inclination, axis, false);
    if (anchorage.empty()) {
        errNo = 4;
        return;
    }

    // The crossing nearest the head: the anchor runs towards -X on a slope
    // facing right, towards +X otherwise.
    const bool rightDown = section::IsRightDown(lines_);
    size_t best = 0;
    for (size_t j = 1; j < anchorage.size(); ++j) {
        const double bx = anchorage[best].point.X;
        const double jx = anchorage[j].point.X;
        if (rightDown ? jx > bx : jx < bx)
            best = j;
    }
    typZAHYOU end = anchorage[best].point;
    const double margin = insertionMargin();
    if (cond_.AutoYotyouDir != 0)
        end = {end.X + margin * std::cos(direction), end.Y + margin * std::sin(direction)};

    if (state.HaichiCount >= kRowSlots)
        return;
    const size_t row = size_t(state.HaichiCount);
    state.AncJiyuutyou[row] = section::GetLength3(end, head);
    state.SuberiAngle[row] = slip.front().slope;
    state.AncHead[row] = head;
    state.AncHeadDraw[row] = head;
    state.SuberiAngleSum += slip.front().slope;
    ++state.HaichiCount;
}

std::vector<AnchorLayout::Crossing> AnchorLayout::crossPieces(const std::vector<SlidePoint>& pieces, int count,
                                                              const typZAHYOU& head, double inclination,
                                                              const SegRec& axis, bool firstOnly) const
{
    std::vector<Crossing> found;
    const int16_t groundSide = section::IsRightDown(lines_) ? 0 : 1;
    for (int i = 0; i + 1 < count; ++i) {
        const SlidePoint& a = pieces[size_t(i)];
        const SlidePoint& b = pieces[size_t(i) + 1];
        Crossing c;
        if (a.IsArc != 0) {
            double slope = 0;
            if (!section::GetRayCross(head, inclination * Pi / 180, a.arc(), groundSide, c.point, slope))
                continue;
            c.slope = section::RadToDeg(slope);
        } else {
            if (section::GetCrossPoint(1, axis, {a.X, a.Y, b.X, b.Y}, c.point) != 3)
                continue;
            const double dx = b.X - a.X;
            if (dx == 0) {
                c.slope = 90;
            } else {
                c.slope = section::RadToDeg(std::atan((b.Y - a.Y) / dx));
                if (slopeFlag_)
                    c.slope = -c.slope;
            }
        }
        found.push_back(c);
        if (firstOnly)
            break;
    }
    return found;
}

std::vector<SlidePoint> AnchorLayout::anchoragePieces() const
{
    if (cond_.AutoYotyouDir == 0)
        return offsetAnchorage(insertionMargin());
    const int n = pieceCount(shapes_.TeityakuSlidePoint, shapes_.TeityakuSlideCnt);
    return {shapes_.TeityakuSlidePoint.begin(), shapes_.TeityakuSlidePoint.begin() + n};
}

std::vector<SlidePoint> AnchorLayout::offsetAnchorage(double margin) const
{
    const int n = pieceCount(shapes_.TeityakuSlidePoint, shapes_.TeityakuSlideCnt);
    std::vector<SlidePoint> out(shapes_.TeityakuSlidePoint.begin(), shapes_.TeityakuSlidePoint.begin() + n);
    if (n < 2)
        return out;

    // The offset line drops repeated points; map every generated point onto
    // its place in the offset line so the arc flags stay with their pieces.
    std::vector<typZAHYOU> points(static_cast<size_t>(n));
    std::vector<int> place(size_t(n), 0);
    for (int k = 0; k < n; ++k) {
        points[size_t(k)] = {out[size_t(k)].X, out[size_t(k)].Y};
        if (k > 0)
            place[size_t(k)] = place[size_t(k) - 1] + (points[size_t(k)] == points[size_t(k) - 1] ? 0 : 1);
    }
    // The margin goes into the ground, below the line whichever way it was
    // entered: to the right of a line running towards +X, to the left of one
    // running towards -X.
    const bool reversed = section::IsReverseLine(lines_, section::KindAnchorage);
    std::vector<typZAHYOU> shifted;
    if (section::GetOffsetLine(points, n, reversed ? margin : -margin, 1, shifted) < 2)
        return out;
    for (int k = 0; k < n; ++k) {
        out[size_t(k)].X = shifted[size_t(place[size_t(k)])].X;
        out[size_t(k)].Y = shifted[size_t(place[size_t(k)])].Y;
        if (out[size_t(k)].IsArc != 0)
            out[size_t(k)].Arc[2] += margin;
    }
    return out;
}

double AnchorLayout::insertionMargin() const
{
    if (cond_.AutoYotyouType == 0)
        return 0.5;
    if (cond_.AutoYotyouType == 1)
        return 1.0;
    return cond_.AutoYotyou;
}

} // namespace autodesign

} // namespace tervan
