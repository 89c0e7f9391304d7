#pragma once
// The slide-shape generator: a slip surface or anchorage ground, given as
// points with a segment-shape code per point, becomes a run of generated
// points where each arc begins at one point and ends at the next.
//
// The code of point i says how the line leaves point i:
//   0 直線  straight to point i + 1.
//   1 円E   the arc through points i, i + 1 and i + 2, from i to i + 2 (the
//           single slip circle writes its three points with this code).
//   2 円A   an arc to point i + 1 that leaves point i along the line arriving
//           at point i (tangent to the piece before it).
//   3 円B   an arc to point i + 1 that arrives there along the straight piece
//           from point i + 1 to point i + 2 (tangent to the piece after it).
//   4 円C   an arc round point i + 1 as its centre, from point i the shorter
//           way to the direction of point i + 2, then straight on to point
//           i + 2 when that lies off the circle.
//   5 円D   the corner at point i + 1 rounded: straight from point i, an arc
//           tangent to both pieces i..i+1 and i+1..i+2, straight on to point
//           i + 2; the arc touches the shorter piece at its far end.
// Wherever an arc cannot be formed (too few points after i, no piece before
// it, points in a straight line or coinciding), the same points are joined
// by straight pieces. Codes outside 0..5 are straight. The last point's code
// is not used.

#include "main/section/planegeometry.h"
#include "main/section/sectiondata.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tervan {

namespace section {

// One generated point. When IsArc is non-zero an arc begins here and ends at
// the next point; Arc then holds its centre X, centre Y, radius, start and
// end angle (direction angles in radians, the arc running counter-clockwise
// from start to end whatever the direction of travel).
struct SlidePoint {
    double X = 0;
    double Y = 0;
    int16_t IsArc = 0;
    std::array<double, 5> Arc{};

    ArcRec arc() const { return {Arc[0], Arc[1], Arc[2], Arc[3], Arc[4]}; }
};

// The generated line of the first points.size() points with their codes
// (codes missing at the end count as 0). An empty input gives nothing, a
// single point gives that point.
std::vector<SlidePoint> GenerateSlideShape(const std::vector<typZAHYOU>& points, const std::vector<int32_t>& codes);

} // namespace section

} // namespace tervan
