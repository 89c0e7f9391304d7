#include "main/section/drawtransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace tervan {

namespace section {

void SetDrawRange(typDRAWRANGE& range, DrawTransform& t, draw::DrawSurface& surface)
{
    if (range.XMin >= range.XMax)
        std::swap(range.XMin, range.XMax);
    if (range.YMin >= range.YMax)
        std::swap(range.YMin, range.YMax);
    t.DrawXMin = range.XMin;
    t.DrawXMax = range.XMax;
    t.DrawYMin = range.YMin;
    t.DrawYMax = range.YMax;

    const double extent = std::max(t.DrawXMax - t.DrawXMin, t.DrawYMax - t.DrawYMin);
    t.DrawScale = extent == 0 ? 10 : DrawSize / extent;

    surface.setScaleWidth(1.1 * DrawSize);
    surface.setScaleHeight(-1.1 * DrawSize);
    surface.setScaleLeft(-0.05 * DrawSize);
    surface.setScaleTop(1.05 * DrawSize);
    surface.setTextSize(DrawTextSize);
}

namespace basDrawAshiba {

namespace {

double U(const DrawTransform& t, double x, double scale)
{
    return (x - t.DrawXMin) * scale;
}

double V(const DrawTransform& t, double y, double scale)
{
    return (y - t.DrawYMin) * scale;
}

// Draws the part of the line (u1, v1)-(u2, v2), in drawing units, that lies
// inside the frame of the range in effect, and leaves the surface's current
// point at (u2, v2) as an uncut line would. A range without extent has no
// frame to cut at.
void clippedLine(draw::DrawSurface& s, const DrawTransform& t, double scale, double u1, double v1, double u2, double v2)
{
    const double umax = (t.DrawXMax - t.DrawXMin) * scale;
    const double vmax = (t.DrawYMax - t.DrawYMin) * scale;
    if ((u1 == u2 && v1 == v2) || umax <= 0 || vmax <= 0) {
        s.line(u1, v1, u2, v2);
        return;
    }
    // Liang-Barsky: the line runs from t0 to t1 along its direction; each
    // frame edge may move one of them.
    const double slack = 1e-9 * std::max(umax, vmax);
    const double du = u2 - u1;
    const double dv = v2 - v1;
    double t0 = 0;
    double t1 = 1;
    const auto cut = [&](double p, double q) {
        if (p == 0)
            return q >= -slack;
        const double r = q / p;
        if (p < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        return t0 <= t1;
    };
    const bool visible = cut(-du, u1 + slack) && cut(du, umax + slack - u1) && cut(-dv, v1 + slack)
                         && cut(dv, vmax + slack - v1);
    if (!visible) {
        s.line(u2, v2, u2, v2);
        return;
    }
    s.line(u1 + t0 * du, v1 + t0 * dv, u1 + t1 * du, v1 + t1 * dv);
    if (t1 < 1)
        s.line(u2, v2, u2, v2);
}

void text(draw::DrawSurface& s, double u, double v, const QString& str, int32_t align)
{
    s.setTextX(u);
    s.setTextY(v);
    s.setTextAlign(align);
    s.setText(str);
}

} // namespace

double ToDrawX(const DrawTransform& t, double x)
{
    return U(t, x, t.DrawScale);
}

double ToDrawY(const DrawTransform& t, double y)
{
    return V(t, y, t.DrawScale);
}

double FromDrawX(const DrawTransform& t, double u)
{
    return u / t.DrawScale + t.DrawXMin;
}

double FromDrawY(const DrawTransform& t, double v)
{
    return v / t.DrawScale + t.DrawYMin;
}

void DrawLine(draw::DrawSurface& s, const DrawTransform& t, double x1, double y1, double x2, double y2, double scale)
{
    clippedLine(s, t, scale, U(t, x1, scale), V(t, y1, scale), U(t, x2, scale), V(t, y2, scale));
}

void DrawLineTo(draw::DrawSurface& s, const DrawTransform& t, double x, double y, double scale)
{
    clippedLine(s, t, scale, s.currentX(), s.currentY(), U(t, x, scale), V(t, y, scale));
}

void DrawCircle(draw::DrawSurface& s, const DrawTransform& t, double x, double y, double r, double scale)
{
    s.circle(U(t, x, scale), V(t, y, scale), r);
}

void DrawArc(draw::DrawSurface& s, const DrawTransform& t, double x, double y, double r, double a1, double a2, double scale)
{
    const double u = U(t, x, scale);
    const double v = V(t, y, scale);
    const double radius = r * scale;
    const double umax = (t.DrawXMax - t.DrawXMin) * scale;
    const double vmax = (t.DrawYMax - t.DrawYMin) * scale;
    const bool framed = umax > 0 && vmax > 0;
    if (!framed || (u - radius >= 0 && u + radius <= umax && v - radius >= 0 && v + radius <= vmax)) {
        s.arc(u, v, radius, a1, a2);
        return;
    }
    // An arc that may leave the frame is drawn as short chords, each cut at
    // the frame; the current point stays where it was, as with a whole arc.
    const double fromU = s.currentX();
    const double fromV = s.currentY();
    double sweep = a2 - a1;
    if (sweep < 0)
        sweep += 2 * std::numbers::pi;
    const int steps = std::clamp(static_cast<int>(std::ceil(sweep / (std::numbers::pi / 90))), 1, 720);
    double pu = u + radius * std::cos(a1);
    double pv = v + radius * std::sin(a1);
    for (int i = 1; i <= steps; ++i) {
        const double a = a1 + sweep * i / steps;
        const double qu = u + radius * std::cos(a);
        const double qv = v + radius * std::sin(a);
        clippedLine(s, t, scale, pu, pv, qu, qv);
        pu = qu;
        pv = qv;
    }
    s.line(fromU, fromV, fromU, fromV);
}

void DrawTextAt(draw::DrawSurface& s, const DrawTransform& t, double x, double y, const QString& str, int32_t align, double scale)
{
    text(s, U(t, x, scale), V(t, y, scale), str, align);
}

void DrawTextOffset(draw::DrawSurface& s, const DrawTransform& t, double x, double y, double dx, double dy,
                    const QString& str, int32_t align, double scale)
{
    text(s, U(t, x, scale) + dx, V(t, y, scale) + dy, str, align);
}

} // namespace basDrawAshiba

} // namespace section

} // namespace tervan
