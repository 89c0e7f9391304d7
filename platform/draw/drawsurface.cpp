/*
 * Stores the coordinate system and the current point, and passes drawing calls on to the hooks a
 * concrete surface implements. A scale setter stores its value first and then reports the whole
 * system, so a surface being given four new values sees the intermediate mixtures too.
 */
#include "draw/drawsurface.h"

namespace draw {

void DrawSurface::clear()
{
    onClear();
}

void DrawSurface::setScaleLeft(double v)
{
    coords_.Left = v;
    onCoordinates(coords_);
}

void DrawSurface::setScaleWidth(double v)
{
    coords_.Width = v;
    onCoordinates(coords_);
}

void DrawSurface::setScaleTop(double v)
{
    coords_.Top = v;
    onCoordinates(coords_);
}

void DrawSurface::setScaleHeight(double v)
{
    coords_.Height = v;
    onCoordinates(coords_);
}

void DrawSurface::setText(const QString& text)
{
    onText(text);
}

void DrawSurface::line(double x, double y)
{
    line(curX_, curY_, x, y);
}

void DrawSurface::line(double x1, double y1, double x2, double y2)
{
    // The comparison is exact. After line(5, 5, 5, 5) no hook has run, yet a following line(9, 5)
    // starts at (5, 5).
    if (x1 != x2 || y1 != y2)
        onLine(x1, y1, x2, y2);
    curX_ = x2;
    curY_ = y2;
}

void DrawSurface::circle(double x, double y, double r)
{
    onCircle(x, y, r);
}

void DrawSurface::arc(double x, double y, double r, double a1, double a2)
{
    onArc(x, y, r, a1, a2);
}

void DrawSurface::setPolygon(const QString& corners)
{
    QList<int32_t> values;
    // Blank text parses successfully to zero corners, hence the second test.
    if (parsePolygonCorners(corners, &values) && !values.isEmpty())
        onPolygon(corners);
}

bool parsePolygonCorners(const QString& corners, QList<int32_t>* values)
{
    values->clear();
    // Skipping empty parts lets the trailing blank of "0 0 9 0 9 9 " pass as six numbers.
    const QStringList parts = corners.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() % 2 != 0)
        return false;
    values->reserve(parts.size());
    for (const QString& part : parts) {
        bool ok = false;
        const int32_t v = part.toInt(&ok);
        if (!ok) {
            values->clear();
            return false;
        }
        values->append(v);
    }
    return true;
}

} // namespace draw
