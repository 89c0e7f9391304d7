#include "main/section/drawtransform.h"

#include <algorithm>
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
    s.line(U(t, x1, scale), V(t, y1, scale), U(t, x2, scale), V(t, y2, scale));
}

void DrawLineTo(draw::DrawSurface& s, const DrawTransform& t, double x, double y, double scale)
{
    s.line(U(t, x, scale), V(t, y, scale));
}

void DrawCircle(draw::DrawSurface& s, const DrawTransform& t, double x, double y, double r, double scale)
{
    s.circle(U(t, x, scale), V(t, y, scale), r);
}

void DrawArc(draw::DrawSurface& s, const DrawTransform& t, double x, double y, double r, double a1, double a2, double scale)
{
    s.arc(U(t, x, scale), V(t, y, scale), r * scale, a1, a2);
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
