#pragma once
// The two pictures of the section window on the drawing surface:
//
//   ALL_Redraw        the input picture: axes and grid, every line of the
//                     section with its numbered points (the line being edited
//                     in red, on top), the slope ranges;
//   Draw_TikeiPolygon the strata picture: the recognised strata filled in the
//                     colours of their soil classes with their numbers, the
//                     slip surface and the anchorage ground, axes, grid and
//                     slope ranges.
//
// The slip surface and the anchorage ground are drawn as the slide-shape
// generator makes them from their points and segment-shape codes (straight
// pieces and arcs): the generator is handed in (setSlideGenerator); without
// one both lines are drawn straight from point to point. The strata polygons
// come from the strata recognition (setStrata). Which way the slip surface
// falls is handed in too (setRightDown), as the slope ranges need it.
//
// A grid or scale-number interval of 0 or less, or one so small that its
// direction would need more than MaxGridLines lines, draws no lines or
// numbers in that direction. Lines and slope-range end points beyond what the
// section holds are not drawn, so a damaged section draws what it can.

#include "main/section/drawtransform.h"
#include "main/section/sectiondata.h"
#include "main/section/sloperanges.h"

#include "platform/draw/drawsurface.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace tervan {

namespace section {

// A line whose first point lies at or beyond this X or Y has no points.
inline constexpr double NoPointValue = 99999999;
inline constexpr int MaxGridLines = 5000;

// One point of a generated slip-surface or anchorage-ground line: where the
// line goes next and, at an arc point, the arc from there (centre and radius
// in metres, angles in radians counter-clockwise, start to end).
struct SlideDrawPoint {
    double X = 0;
    double Y = 0;
    bool IsArc = false;
    double CenterX = 0;
    double CenterY = 0;
    double Radius = 0;
    double StartAngle = 0;
    double EndAngle = 0;

    bool operator==(const SlideDrawPoint&) const = default;
};
using SlideDrawLine = std::vector<SlideDrawPoint>;

// The generator: the points of a line and the segment-shape code of each
// point -> the generated line.
using SlideGenerator = std::function<SlideDrawLine(const std::vector<typZAHYOU>& points, const std::vector<int16_t>& codes)>;

// Draws a generated line in the pen colour already set: straight runs solid
// (pen width 12), arcs solid with a dotted radius line (width 1) from the
// point that starts the arc to its centre and, when a straight run follows,
// from the centre to the arc's end. Returns the number of points drawn.
int DrawSlideLine(draw::DrawSurface& s, const DrawTransform& t, const SlideDrawLine& line, double scale);

// A recognised stratum: its outline as polygon corner text in drawing units
// and the point (m) its number is written centred on.
struct StrataPolygon {
    QString Outline;
    double LabelX = 0;
    double LabelY = 0;
};

// The values of the grid (or scale numbers) from lo, one step after another,
// while they do not exceed hi; none when step is 0 or less or so small that
// more than MaxGridLines values (or no progress at all) would come of it.
std::vector<double> GridValues(double lo, double hi, double step);

class SectionDrawing {
public:
    // The drawing reads range, lines and the working slope ranges as they
    // are when it draws.
    SectionDrawing(draw::DrawSurface& surface, const DrawTransform& t, const typDRAWRANGE& range,
                   const SectionLines& lines, const SlopeRangesWork& rangesWk);

    void setCurrentLineKind(int16_t kind) { currentKind_ = kind; }
    int16_t currentLineKind() const { return currentKind_; }
    void setRightDown(bool rightDown) { rightDown_ = rightDown; }
    void setSlideGenerator(SlideGenerator generator) { generator_ = std::move(generator); }
    void setStrata(std::vector<StrataPolygon> polygons) { strata_ = std::move(polygons); }
    void setDoshituColor(const std::array<int32_t, 11>& colours) { doshituColor_ = colours; }

    void ALL_Redraw();
    void Draw_TikeiPolygon();

    // Draws slope range n (0..9), in cyan when selected, and returns its
    // length (m); 0 without both end points. Refreshes Slope_flag.
    float Norimen_Line(int16_t n, bool select);
    bool Slope_flag() const { return slopeFlag_; }

    void DrawZahyouLine(draw::Colour colour, int16_t kind);
    void DrawSuberimenCurve(draw::Colour colour);
    void DrawTeityakuCurve(draw::Colour colour);
    void DrawAxisGrid();
    void DrawNorimenRanges();

private:
    void drawCurve(draw::Colour colour, int16_t kind, const std::array<int16_t, PointCount>& codes);
    // A stratum's outline (corner text in drawing units) cut at the frame of
    // the range in effect; an outline it cannot read is handed on unchanged.
    QString clippedOutline(const QString& outline) const;
    // Whether a section point lies in the frame of the range in effect.
    bool insideFrame(const typZAHYOU& p) const;
    int16_t groundCount() const;
    const typZAHYOU& groundPoint(int number) const; // 1-based

    draw::DrawSurface& s_;
    const DrawTransform& t_;
    const typDRAWRANGE& range_;
    const SectionLines& lines_;
    const SlopeRangesWork& ranges_;
    int16_t currentKind_ = KindGround;
    bool rightDown_ = false;
    bool slopeFlag_ = false;
    SlideGenerator generator_;
    std::vector<StrataPolygon> strata_;
    std::array<int32_t, 11> doshituColor_ = DoshituColorDefaults;
};

} // namespace section

} // namespace tervan
