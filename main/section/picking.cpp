#include "main/section/picking.h"

#include <cmath>
#include <utility>

namespace tervan {

namespace section {

namespace {

constexpr double FarAway = 999999999.9;

int pointCount(const SectionLines& lines, int kind)
{
    // A damaged count never walks past the stored points.
    const int n = lines.ZahyouCount[static_cast<std::size_t>(kind)];
    return n < 0 ? 0 : (n > PointCount ? PointCount : n);
}

} // namespace

double roundToMillimetre(double v)
{
    return std::floor(v * 1000.0 + 0.5) / 1000.0;
}

int16_t GetNearestPoint(const SectionLines& lines, int16_t kind, double& x, double& y)
{
    if (kind < 0 || kind >= LineKindCount)
        return -1;
    int16_t best = -1;
    double bestDistance = FarAway;
    const int n = pointCount(lines, kind);
    for (int i = 0; i < n; ++i) {
        const typZAHYOU& p = lines.Zahyou(i, kind);
        const double d = std::sqrt(std::pow(std::abs(p.X - x), 2) + std::pow(std::abs(p.Y - y), 2));
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int16_t>(i);
        }
    }
    if (best >= 0) {
        x = lines.Zahyou(best, kind).X;
        y = lines.Zahyou(best, kind).Y;
    }
    return best;
}

void GetNearestPointAll(const SectionLines& lines, int16_t currentKind, double& x, double& y)
{
    double bestDistance = FarAway;
    double bestX = x;
    double bestY = y;
    for (int16_t kind = 0; kind < LineKindCount; ++kind) {
        if (kind == currentKind)
            continue;
        double px = x;
        double py = y;
        if (GetNearestPoint(lines, kind, px, py) < 0)
            continue;
        const double d = std::sqrt((px - x) * (px - x) + (py - y) * (py - y));
        if (d < bestDistance) {
            bestDistance = d;
            bestX = px;
            bestY = py;
        }
    }
    x = bestX;
    y = bestY;
}

int16_t findSelectedPoint(const SectionLines& lines, int16_t kind, double px, double py)
{
    if (kind < 0 || kind >= LineKindCount)
        return -1;
    const int n = pointCount(lines, kind);
    for (int i = 0; i < n; ++i) {
        const typZAHYOU& p = lines.Zahyou(i, kind);
        if (std::abs(p.X - px) < 1 && std::abs(p.Y - py) < 1)
            return static_cast<int16_t>(i);
    }
    return -1;
}

void pickRangeEnd(const SectionLines& lines, RangePickState state, RangePickTarget& target, double px, double py,
                  bool typed, double tolerance, bool slopeFallsRight)
{
    auto& idx = *state.NoriIdxWk;
    auto& set = *state.NoriPointSet;
    const int n = target.currentRange();
    const int row = target.activeRow();
    // Only the two end-point rows pick; the length row or a range outside the
    // table changes nothing.
    if (row < 1 || row > 2 || n < 0 || n >= SlopeRanges::RangeCount)
        return;
    const int end = row - 1;

    const int count = pointCount(lines, KindGround);
    int found = -1;
    for (int k = 0; k < count && found < 0; ++k) {
        const int i = slopeFallsRight ? count - 1 - k : k;
        const typZAHYOU& p = lines.Zahyou(i, KindGround);
        const bool hit = typed ? (static_cast<float>(p.X) == static_cast<float>(px)
                                  && static_cast<float>(p.Y) == static_cast<float>(py))
                               : (std::abs(p.X - px) < tolerance && std::abs(p.Y - py) < tolerance);
        if (hit)
            found = i;
    }

    if (found >= 0) {
        const typZAHYOU& p = lines.Zahyou(found, KindGround);
        target.setCell(1, row, p.X);
        target.setCell(2, row, p.Y);
        idx(end, n) = static_cast<int16_t>(found + 1);
        set[static_cast<std::size_t>(end)] = true;
        if (!typed) {
            const int other = row == 1 ? 2 : 1;
            target.moveActiveCell(1, other);
            target.SetPointBackColor(other, 0);
        }
    } else if (typed) {
        const int column = target.activeColumn() == 1 ? 2 : 1;
        if (idx(end, n) == 0) {
            target.showMessage(MsgNotGroundPoint);
            target.clearCell(1, row);
            target.clearCell(2, row);
        }
        target.clearCell(column, row);
        target.clearCell(1, 3);
        idx(end, n) = 0;
    }

    // The pair: the same point twice is refused; ends in the wrong vertical
    // order are exchanged. An end number beyond the stored points is left
    // for the range check to refuse.
    const int upper = idx(0, n);
    const int lower = idx(1, n);
    if (set[0] && set[1] && upper > 0 && lower > 0 && upper <= PointCount && lower <= PointCount) {
        const typZAHYOU& u = lines.Zahyou(upper - 1, KindGround);
        const typZAHYOU& l = lines.Zahyou(lower - 1, KindGround);
        if (u.X == l.X && u.Y == l.Y) {
            target.showMessage(MsgEndsOverlap);
            target.clearCell(1, row);
            target.clearCell(2, row);
            idx(end, n) = 0;
            set[static_cast<std::size_t>(end)] = false;
        } else if (u.Y < l.Y) {
            target.showMessage(MsgEndsExchanged);
            std::swap(idx(0, n), idx(1, n));
            target.setCell(1, 2, u.X);
            target.setCell(2, 2, u.Y);
            target.setCell(1, 1, l.X);
            target.setCell(2, 1, l.Y);
        }
    }

    target.redraw();
    target.SetDataNorinaga(n);
}

void MouseClickState::down(float x, float y)
{
    IsMouseDown = true;
    DownX = x;
    DownY = y;
    IsClick = true;
}

void MouseClickState::move(float x, float y, int16_t zoomCount)
{
    if (IsMouseDown && zoomCount != 0 && (x != DownX || y != DownY))
        IsClick = false;
}

MouseUpResult mouseUp(const MouseUpInput& in, MouseClickState& state)
{
    MouseUpResult r;
    if (in.tab == 4 && !in.zoomPending)
        return r;
    if (in.inputSide && in.shift == 1 && in.mouseInput) {
        r.nearestPick = true;
        return r;
    }
    if (in.button == 2)
        r.popupMenu = true;
    else if (!in.zoomPending && in.inputSide && state.IsClick)
        r.pick = true;
    if (in.zoomPending)
        r.zoom = true;
    state.IsMouseDown = false;
    r.release = true;
    return r;
}

} // namespace section

} // namespace tervan
