#pragma once
// From section coordinates (m) to the drawing units of the section drawing
// and back, the procedure that applies a display range, and the small
// drawing primitives (the basDrawAshiba set) that every drawing of the
// section draws through.
//
// The range in effect spans DrawSize drawing units along its larger extent
// (the smaller one proportionally less, so nothing is distorted), from the
// origin (DrawXMin, DrawYMin) at drawing unit 0; the surface shows a margin
// of 5 % of DrawSize on every side, with Y growing upwards.

#include "main/section/sectiondata.h"

#include "platform/draw/drawsurface.h"

#include <QString>

#include <cstdint>

namespace tervan {

namespace section {

inline constexpr double DrawSize = 5000;            // drawing units along the larger extent
inline constexpr float DrawTextSize = DrawSize / 55; // text size of every label

// The range in effect and the scale, written only by SetDrawRange.
struct DrawTransform {
    double DrawXMin = 0;
    double DrawXMax = 0;
    double DrawYMin = 0;
    double DrawYMax = 0;
    double DrawScale = 10; // drawing units per metre

    bool operator==(const DrawTransform&) const = default;
};

// Applies range: sorts its bounds (the record leaves sorted), takes them as
// the range in effect, sets the scale (10 when both extents are 0) and the
// surface's coordinate system and text size.
void SetDrawRange(typDRAWRANGE& range, DrawTransform& t, draw::DrawSurface& surface);

namespace basDrawAshiba {

double ToDrawX(const DrawTransform& t, double x);
double ToDrawY(const DrawTransform& t, double y);
double FromDrawX(const DrawTransform& t, double u);
double FromDrawY(const DrawTransform& t, double v);

// The primitives set no pen, brush or colour: the caller sets those first.
// Points convert from the origin of t with the scale passed in.

// Line between two section points; a line from a point to itself only
// moves the surface's current point there. Lines are cut at the frame of
// the range in effect, so a narrowed range keeps them off the margin and its
// scale numbers; the current point still ends at the second point.
void DrawLine(draw::DrawSurface& s, const DrawTransform& t, double x1, double y1, double x2, double y2, double scale);
// Line from the surface's current point to a section point, cut at the
// frame in the same way.
void DrawLineTo(draw::DrawSurface& s, const DrawTransform& t, double x, double y, double scale);
// Circle of radius r drawing units (not scaled) around a section point.
void DrawCircle(draw::DrawSurface& s, const DrawTransform& t, double x, double y, double r, double scale);
// Arc of radius r metres around a section point from angle a1 to a2
// (radians, counter-clockwise), the angles handed on unchanged; an arc that
// reaches beyond the frame of the range is drawn as chords cut at the frame.
void DrawArc(draw::DrawSurface& s, const DrawTransform& t, double x, double y, double r, double a1, double a2, double scale);
// Text at a section point with the alignment code align.
void DrawTextAt(draw::DrawSurface& s, const DrawTransform& t, double x, double y, const QString& text, int32_t align, double scale);
// Text at a section point shifted by dx, dy drawing units.
void DrawTextOffset(draw::DrawSurface& s, const DrawTransform& t, double x, double y, double dx, double dy,
                    const QString& text, int32_t align, double scale);

} // namespace basDrawAshiba

} // namespace section

} // namespace tervan
