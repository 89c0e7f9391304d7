#pragma once
// Plane geometry on section coordinates (m, X to the right, Y up): direction
// angles, distances, polar points, points along a segment, anchor outlines,
// perpendicular feet, segment crossings, crossings with circular arcs and
// parallel polylines; and the four rest-length formulas of an installation
// range. The automatic design, the scaffolding outline, the single slip
// circle and the slope-range dialog rely on the exact results, rounding and
// return codes, so each function follows its steps literally.
//
// Two angle conventions meet here:
//   direction angles (GetVectorAngle, GetAngle, ArcRec): radians counter-
//   clockwise from +X, normally in [0, 2 pi);
//   inclinations (GetPolarPoint, GetRectPoints, GetRayCross): radians
//   clockwise from +X, so a positive angle points below the horizontal.
// pi is the constant Pi below, not the full double value. "Rounded to 15
// digits" is the shortest text of at most 15 significant digits read back.
// Out arguments are written where a function says so and left alone
// otherwise. Comparisons of coordinates are exact.

#include "main/section/sectiondata.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tervan {

namespace section {

inline constexpr double Pi = 3.14159265358979;

// A segment from (X1, Y1) to (X2, Y2).
struct SegRec {
    double X1 = 0;
    double Y1 = 0;
    double X2 = 0;
    double Y2 = 0;
};

// A circular arc running counter-clockwise from StartAngle to EndAngle
// (direction angles); an end below the start means the arc passes angle 0.
struct ArcRec {
    double CX = 0;
    double CY = 0;
    double R = 0;
    double StartAngle = 0;
    double EndAngle = 0;
};

// value through its text of at most 15 significant digits.
double RoundTo15(double value);

// Direction angle of the vector (dx, dy); the zero vector gives 3 pi / 2.
double GetVectorAngle(double dy, double dx);
// Direction angle from p to q, rounded to 15 digits.
double GetAngle(const typZAHYOU& p, const typZAHYOU& q);
// a brought into [0, 2 pi) by whole turns.
double NormalizeAngle(double a);
// Distance p-q, rounded to 15 digits.
double GetDistance(const typZAHYOU& p, const typZAHYOU& q);
// Length of s, not rounded.
double GetLineLength(const SegRec& s);
// The point at distance d from p in the inclination a.
typZAHYOU GetPolarPoint(const typZAHYOU& p, double a, double d);
// The point at distance d from the start of s along s (backwards for a
// negative d; a segment of zero length gives (X1, Y1 - d)).
typZAHYOU GetPointOnLine(const SegRec& s, double d);
// The corners of the rectangle of width w whose centre line runs from p for
// len in the inclination a, in outline order (out[0..3]); returns 0.
int16_t GetRectPoints(const typZAHYOU& p, double a, double w, double len, std::array<typZAHYOU, 4>& out);
// Foot of the perpendicular from p on the line of s, in out; 1 when it lies
// strictly inside s, 0 otherwise (an end point counts as outside).
int16_t GetFootPoint(const typZAHYOU& p, const SegRec& s, typZAHYOU& out);
// Crossing of s1 and s2: 3 the segments cross, 2 the lines cross on s1 but
// beyond s2, 1 on s2 but beyond s1, 0 neither (or parallel). Mode 1 counts
// touching as crossing, mode 0 does not; a shared end point gives mode x 3
// and that point.
int16_t GetCrossPoint(int16_t mode, const SegRec& s1, const SegRec& s2, typZAHYOU& out);
// Crossings of s with arc: how many lie on both (0..2, a tangent point
// counts twice); out1 the one nearer the start of s that lies on both.
int16_t GetArcCross(const ArcRec& arc, const SegRec& s, typZAHYOU& out1, typZAHYOU& out2);
// The ray from p in the inclination a (dir 1: towards +X; otherwise mirrored
// towards -X) crossing arc exactly once: the crossing and the inclination of
// the arc's tangent there.
bool GetRayCross(const typZAHYOU& p, double a, const ArcRec& arc, int16_t dir, typZAHYOU& outP, double& outA);
// The polyline parallel to the first n points of P at distance d (side 1:
// to the left of the direction of travel, otherwise to the right), written
// to Q (one point per distinct consecutive point); returns that count. Every
// point is kept. Where the line turns back by exactly 180 degrees the vertex
// is the end of the first offset segment.
int16_t GetOffsetLine(const std::vector<typZAHYOU>& P, int n, double d, int16_t side, std::vector<typZAHYOU>& Q);

// Length left over in an installation range (x 10, in single precision).
float CalcRestLen1(float a, float b, float s, int16_t n, double L);
float CalcRestLen2(double L, double s, int16_t n, double a);
float CalcRestLen3(double L, double s, int16_t n, float a, float b);
float CalcRestLen4(double L, double s, int16_t n, float a);

} // namespace section

} // namespace tervan
