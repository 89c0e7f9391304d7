#pragma once
// The scaffolding outline of one anchor layout: for each anchor row a
// working floor at a fixed height below the anchor head, from the slope
// outwards over the floor width, a vertical line from its outer end down to
// the ground or to the floor of the row below, closed along the ground; the
// area of each outline and their total for the cost estimate.
//
// The drawing is the caller's: with drawSwitch on, AshibaDrawing receives
// the lines in the order they are drawn (section coordinates, pen width 1
// and colour &H3D3D3D, set for every row even when nothing is drawn). While
// a CAD export runs (a collector is given) the outlines, an area label and
// a width dimension go to the collector's current layer.

#include "main/section/cadcollector.h"
#include "main/section/datapoint.h"
#include "main/section/planegeometry.h"
#include "main/section/sectiondata.h"

#include <cstdint>
#include <vector>

namespace tervan {

namespace section {

// What the layout's scaffolding call reads besides the anchor heads.
struct AshibaContext {
    bool IsAshiba = false;    // scaffolding is part of the estimate
    double AshibaHaba = 0;    // floor width w (m)
    double AshibaHikou = 0;   // floor height h below the anchor head (m)
    bool SlopeFlag = false;   // the slip surface falls towards the right: floors extend to +X
    const SectionLines* Lines = nullptr;  // the ground line (kind 0)
    const SlopeRanges* Ranges = nullptr;  // single-line ranges straighten the ground
    CadCollector* Cad = nullptr;          // set while a CAD export runs
};

inline constexpr int32_t AshibaPenColor = 0x3D3D3D;

struct AshibaDrawing {
    bool PenSet = false;        // width 1, colour AshibaPenColor
    double Scale = 0;           // the drawing scale handed in
    std::vector<SegRec> Lines;  // in drawing order
};

// Total scaffolding area of the layout (m², three decimals); 0 when
// scaffolding is not part of the estimate. heads[0] is the top row,
// heads[rowCount - 1] the bottom row; fewer heads than rows raises
// vb::VbError SubscriptOutOfRange. A row whose floor meets no ground gets
// no outline and no area. The polygons are returned in outlines when given
// (bottom row first).
double DrawAshibaArea(const std::vector<typZAHYOU>& heads, int16_t rowCount, double drawScale, bool drawSwitch,
                      const AshibaContext& context, AshibaDrawing* drawing = nullptr,
                      CDataAshibaList* outlines = nullptr);

// Area of the closed polygon through points (first point not repeated):
// positive for a counter-clockwise ring when direction is true, for a
// clockwise ring when it is false.
double GetPolygonArea(const CDataPointList& points, bool direction);

} // namespace section

} // namespace tervan
