#include "main/section/picking.h"

#include <cmath>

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
