#include "main/section/planegeometry.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace tervan {

namespace section {

namespace {

constexpr double TwoPi = 2 * Pi;
constexpr double HalfPi = Pi / 2;

bool samePoint(double x1, double y1, double x2, double y2) { return x1 == x2 && y1 == y2; }

} // namespace

double RoundTo15(double value)
{
    // The shortest exact routes of the standard library: printed as printf's
    // "%.15g" prints and read back as strtod reads, without the locale and
    // stream machinery of either.
    char buf[40];
    const auto printed = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    double back = 0;
    if (std::from_chars(buf, printed.ptr, back).ec == std::errc())
        return back;
    // Out of range (a value printed past the largest Double or below the
    // smallest): strtod's infinity or zero, as the text route gave.
    *printed.ptr = '\0';
    return std::strtod(buf, nullptr);
}

double GetVectorAngle(double dy, double dx)
{
    double a;
    if (dx != 0)
        a = std::atan(dy / dx);
    else
        a = dy > 0 ? HalfPi : 3 * Pi / 2;
    if (dx > 0 && dy < 0)
        a += TwoPi;
    else if (dx < 0)
        a += Pi;
    return a;
}

double GetAngle(const typZAHYOU& p, const typZAHYOU& q)
{
    return RoundTo15(GetVectorAngle(q.Y - p.Y, q.X - p.X));
}

double NormalizeAngle(double a)
{
    while (a < 0)
        a += TwoPi;
    while (a >= TwoPi)
        a -= TwoPi;
    return a;
}

double GetDistance(const typZAHYOU& p, const typZAHYOU& q)
{
    const double dx = q.X - p.X;
    const double dy = q.Y - p.Y;
    return RoundTo15(std::sqrt(dx * dx + dy * dy));
}

double GetLineLength(const SegRec& s)
{
    const double dx = std::fabs(s.X2 - s.X1);
    const double dy = std::fabs(s.Y2 - s.Y1);
    return std::sqrt(dx * dx + dy * dy);
}

typZAHYOU GetPolarPoint(const typZAHYOU& p, double a, double d)
{
    return {p.X + std::cos(a) * d, p.Y - std::sin(a) * d};
}

typZAHYOU GetPointOnLine(const SegRec& s, double d)
{
    const double t = GetVectorAngle(s.Y2 - s.Y1, s.X2 - s.X1);
    return GetPolarPoint({s.X1, s.Y1}, -t, d);
}

int16_t GetRectPoints(const typZAHYOU& p, double a, double w, double len, std::array<typZAHYOU, 4>& out)
{
    const double b = HalfPi - a;
    const double ex = std::cos(b) * w / 2;
    const double ey = std::sin(b) * w / 2;
    const typZAHYOU f{p.X + std::cos(a) * len, p.Y - std::sin(a) * len};
    out[0] = {p.X + ex, p.Y + ey};
    out[1] = {p.X - ex, p.Y - ey};
    out[2] = {f.X - ex, f.Y - ey};
    out[3] = {f.X + ex, f.Y + ey};
    return 0;
}

int16_t GetFootPoint(const typZAHYOU& p, const SegRec& s, typZAHYOU& out)
{
    auto strictlyBetween = [](double v, double a, double b) { return (a < v && v < b) || (b < v && v < a); };
    if (s.X1 == s.X2) {
        out = {s.X1, p.Y};
        return strictlyBetween(p.Y, s.Y1, s.Y2) ? 1 : 0;
    }
    if (s.Y1 == s.Y2) {
        out = {p.X, s.Y1};
        return strictlyBetween(p.X, s.X1, s.X2) ? 1 : 0;
    }
    const double m = (s.Y2 - s.Y1) / (s.X2 - s.X1);
    const double m2 = -1 / m;
    const double c1 = s.Y1 - m * s.X1;
    const double c2 = p.Y - m2 * p.X;
    const double fx = (c2 - c1) / (m - m2);
    out = {fx, m * fx + c1};
    return strictlyBetween(fx, s.X1, s.X2) ? 1 : 0;
}

int16_t GetCrossPoint(int16_t mode, const SegRec& s1, const SegRec& s2, typZAHYOU& out)
{
    const double ax = s1.X1, ay = s1.Y1, bx = s1.X2, by = s1.Y2;
    const double cx = s2.X1, cy = s2.Y1, dx = s2.X2, dy = s2.Y2;

    if (samePoint(ax, ay, cx, cy) || samePoint(ax, ay, dx, dy)) {
        out = {ax, ay};
        return static_cast<int16_t>(mode * 3);
    }
    if (samePoint(bx, by, cx, cy) || samePoint(bx, by, dx, dy)) {
        out = {bx, by};
        return static_cast<int16_t>(mode * 3);
    }
    const bool v1 = ax == bx;
    const bool v2 = cx == dx;
    if ((v1 && v2) || (ay == by && cy == dy))
        return 0;

    const double c1 = (bx - ax) * (cy - ay) - (cx - ax) * (by - ay);
    const double c2 = (bx - ax) * (dy - ay) - (dx - ax) * (by - ay);
    const double c3 = (dx - cx) * (ay - cy) - (ax - cx) * (dy - cy);
    const double c4 = (dx - cx) * (by - cy) - (bx - cx) * (dy - cy);
    const double p12 = c1 * c2;
    const double p34 = c3 * c4;

    int16_t result;
    if (mode == 0) {
        if (p12 < 0 && p34 < 0)
            result = 3;
        else if (p12 > 0 && p34 < 0)
            result = 2;
        else if (p12 < 0 && p34 > 0)
            result = 1;
        else
            result = 0;
    } else {
        if (p12 <= 0 && p34 <= 0)
            result = 3;
        else if (p12 > 0 && p34 <= 0)
            result = 2;
        else if (p12 <= 0 && p34 > 0)
            result = 1;
        else
            result = 0;
    }

    double x, y;
    if (v1) {
        const double m2 = (dy - cy) / (dx - cx);
        x = ax;
        y = m2 * x + (cy - m2 * cx);
    } else if (v2) {
        const double m1 = (by - ay) / (bx - ax);
        x = cx;
        y = m1 * x + (ay - m1 * ax);
    } else {
        const double m1 = (by - ay) / (bx - ax);
        const double m2 = (dy - cy) / (dx - cx);
        if (m1 == m2)
            return 0;
        const double i1 = ay - m1 * ax;
        const double i2 = cy - m2 * cx;
        x = (i2 - i1) / (m1 - m2);
        y = m1 * x + i1;
    }
    out = {x, y};
    return result;
}

int16_t GetArcCross(const ArcRec& arc, const SegRec& s, typZAHYOU& out1, typZAHYOU& out2)
{
    if (samePoint(s.X1, s.Y1, s.X2, s.Y2))
        return 0;
    const double ex = s.X2 - s.X1;
    const double ey = s.Y2 - s.Y1;
    const double L = RoundTo15(GetLineLength(s));
    const double h = RoundTo15(std::fabs((arc.CY - s.Y1) * ex / L - (arc.CX - s.X1) * ey / L));
    if (h > arc.R)
        return 0;
    const double k = std::sqrt(arc.R * arc.R - h * h);
    const double t = (arc.CY - s.Y1) * ey / L + (arc.CX - s.X1) * ex / L;
    const double fx = s.X1 + ex * t / L;
    const double fy = s.Y1 + ey * t / L;
    const std::array<typZAHYOU, 2> q = {
        typZAHYOU{RoundTo15(fx - ex * k / L), RoundTo15(fy - ey * k / L)},
        typZAHYOU{RoundTo15(fx + ex * k / L), RoundTo15(fy + ey * k / L)}};

    auto between = [](double v, double a, double b) { return (a <= v && v <= b) || (b <= v && v <= a); };
    auto onSegment = [&](const typZAHYOU& p) {
        if (std::fabs(ey) < std::fabs(ex))
            return between(p.X, s.X1, s.X2);
        return between(p.Y, s.Y1, s.Y2);
    };
    auto unwind = [](double a) { return a < 0 ? a + TwoPi : a; };
    const double a1 = unwind(arc.StartAngle);
    const double a2 = unwind(arc.EndAngle);
    auto onArc = [&](const typZAHYOU& p) {
        const double a = unwind(GetVectorAngle(p.Y - arc.CY, p.X - arc.CX));
        if (a1 < a2)
            return a1 <= a && a <= a2;
        return a >= a1 || a <= a2;
    };

    const bool on1 = onSegment(q[0]) && onArc(q[0]);
    const bool on2 = onSegment(q[1]) && onArc(q[1]);
    out1 = on1 ? q[0] : q[1];
    out2 = q[1];
    return static_cast<int16_t>((on1 ? 1 : 0) + (on2 ? 1 : 0));
}

bool GetRayCross(const typZAHYOU& p, double a, const ArcRec& arc, int16_t dir, typZAHYOU& outP, double& outA)
{
    const double b = dir == 1 ? a : Pi - a;
    const typZAHYOU far = GetPolarPoint(p, b, 10000);
    typZAHYOU q1, q2;
    if (GetArcCross(arc, {p.X, p.Y, far.X, far.Y}, q1, q2) != 1)
        return false;
    outP = q1;
    const double c = GetAngle({arc.CX, arc.CY}, q1);
    const double c2 = dir == 1 ? TwoPi - c : c - Pi;
    outA = HalfPi - c2;
    return true;
}

int16_t GetOffsetLine(const std::vector<typZAHYOU>& P, int n, double d, int16_t side, std::vector<typZAHYOU>& Q)
{
    if (n <= 0 || P.empty())
        return 0;
    n = std::min<int>(n, static_cast<int>(P.size()));
    std::vector<typZAHYOU> c;
    c.reserve(static_cast<std::size_t>(n));
    c.push_back(P[0]);
    for (int k = 0; k + 1 < n; ++k)
        if (P[k + 1].X != P[k].X || P[k + 1].Y != P[k].Y)
            c.push_back(P[k + 1]);
    const int m = static_cast<int>(c.size());
    if (m == 1)
        return 1;

    const double sign = side == 1 ? 1 : -1;
    std::vector<typZAHYOU> o(static_cast<std::size_t>(m - 1));
    for (int j = 0; j + 1 < m; ++j) {
        const double t = NormalizeAngle(GetVectorAngle(c[j + 1].Y - c[j].Y, c[j + 1].X - c[j].X) + HalfPi);
        o[j] = {std::cos(t) * d * sign, std::sin(t) * d * sign};
    }
    auto shifted = [](const typZAHYOU& p, const typZAHYOU& v) { return typZAHYOU{p.X + v.X, p.Y + v.Y}; };

    Q.assign(static_cast<std::size_t>(m), typZAHYOU{});
    if (m == 2) {
        Q[0] = shifted(c[0], o[0]);
        Q[1] = shifted(c[1], o[0]);
        return 2;
    }
    for (int j = 0; j + 2 < m; ++j) {
        const typZAHYOU a1 = shifted(c[j], o[j]);
        const typZAHYOU b1 = shifted(c[j + 1], o[j]);
        const typZAHYOU a2 = shifted(c[j + 1], o[j + 1]);
        const typZAHYOU b2 = shifted(c[j + 2], o[j + 1]);
        Q[j + 1] = b1; // stays when the two offset segments are parallel
        GetCrossPoint(1, {a1.X, a1.Y, b1.X, b1.Y}, {a2.X, a2.Y, b2.X, b2.Y}, Q[j + 1]);
        if (j == 0)
            Q[0] = a1;
        if (j == m - 3)
            Q[m - 1] = b2;
    }
    return static_cast<int16_t>(m);
}

float CalcRestLen1(float a, float b, float s, int16_t n, double L)
{
    const float used = a + b + static_cast<float>(n) * s;
    return static_cast<float>((L - used) * 10);
}

float CalcRestLen2(double L, double s, int16_t n, double a)
{
    return static_cast<float>((L - (n * s + a)) * 10);
}

float CalcRestLen3(double L, double s, int16_t n, float a, float b)
{
    return static_cast<float>((L - (n * s + a + b)) * 10);
}

float CalcRestLen4(double L, double s, int16_t n, float a)
{
    return static_cast<float>((L - (n * s + a)) * 10);
}

} // namespace section

} // namespace tervan
