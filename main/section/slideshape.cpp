/*
 * Turns coded points into a run of straight and arc pieces. GenerateSlideShape walks the input
 * once, works out each arc with the small vector helpers and hands it to a Builder, which holds
 * the output and the direction of travel at its end. Pieces must be added in travel order, because
 * the Builder starts each one at its last point and code 2 reads the direction left by the piece
 * before. An arc that cannot be formed falls back to straight pieces.
 */
#include "main/section/slideshape.h"

#include <cmath>
#include <optional>

namespace tervan {

namespace section {

namespace {

struct Vec {
    double x = 0;
    double y = 0;
};

Vec sub(const typZAHYOU& a, const typZAHYOU& b) { return {a.X - b.X, a.Y - b.Y}; }
double cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }
double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
double length(Vec a) { return std::hypot(a.x, a.y); }
// Divides by the length, so the vector must not be zero.
Vec unit(Vec a)
{
    const double l = length(a);
    return {a.x / l, a.y / l};
}
double angleOf(const typZAHYOU& centre, const typZAHYOU& p)
{
    return NormalizeAngle(GetVectorAngle(p.Y - centre.Y, p.X - centre.X));
}

// One arc piece of the generated line.
struct ArcPiece {
    typZAHYOU centre;
    double radius = 0;
    bool ccw = true; // direction of travel
};

class Builder {
public:
    explicit Builder(const typZAHYOU& start) { out_.push_back({start.X, start.Y, 0, {}}); }

    typZAHYOU at() const { return {out_.back().X, out_.back().Y}; }
    const std::optional<Vec>& tangent() const { return tangent_; }

    void straight(const typZAHYOU& to)
    {
        const Vec d = sub(to, at());
        // A piece of zero length has no direction, so the earlier tangent stays valid for a
        // following code 2; the point is still added.
        if (length(d) > 0)
            tangent_ = unit(d);
        out_.push_back({to.X, to.Y, 0, {}});
    }

    void arc(const ArcPiece& a, const typZAHYOU& to)
    {
        const typZAHYOU from = at();
        SlidePoint& p = out_.back();
        // The arc data belongs to the point where the arc begins, which is already in the output,
        // so it is filled in before the end point is added.
        p.IsArc = 1;
        const double s = angleOf(a.centre, from);
        const double e = angleOf(a.centre, to);
        p.Arc = {a.centre.X, a.centre.Y, a.radius, a.ccw ? s : e, a.ccw ? e : s};
        const Vec r = sub(to, a.centre);
        // The tangent at the end is the radius turned by 90 degrees, to the left for
        // counter-clockwise travel and to the right otherwise.
        tangent_ = unit(a.ccw ? Vec{-r.y, r.x} : Vec{r.y, -r.x});
        out_.push_back({to.X, to.Y, 0, {}});
    }

    std::vector<SlidePoint> take() { return std::move(out_); }

private:
    std::vector<SlidePoint> out_;
    std::optional<Vec> tangent_;
};

// The circle through three points; none when they lie in a line or coincide.
std::optional<ArcPiece> throughThree(const typZAHYOU& a, const typZAHYOU& b, const typZAHYOU& c)
{
    const Vec ab = sub(b, a);
    const Vec ac = sub(c, a);
    const double d = 2 * cross(ab, ac);
    if (d == 0)
        return std::nullopt;
    const double ab2 = dot(ab, ab);
    const double ac2 = dot(ac, ac);
    // For (0,0), (1,1), (2,0): d is -4, the centre (1,0), the radius 1, and the negative d means
    // clockwise travel.
    const typZAHYOU centre{a.X + (ac.y * ab2 - ab.y * ac2) / d, a.Y + (ab.x * ac2 - ac.x * ab2) / d};
    return ArcPiece{centre, length(sub(a, centre)), d > 0};
}

// The arc from p to q leaving p in the direction t (a unit vector).
std::optional<ArcPiece> tangentAtStart(const typZAHYOU& p, Vec t, const typZAHYOU& q)
{
    const Vec d = sub(q, p);
    const double c = cross(t, d);
    // c is 0 when q lies straight ahead of p or behind it along t; no circle fits then, and r
    // below would divide by zero.
    if (c == 0 || length(d) == 0)
        return std::nullopt;
    const double r = dot(d, d) / (2 * c); // signed: positive turns left
    const typZAHYOU centre{p.X - t.y * r, p.Y + t.x * r};
    return ArcPiece{centre, std::fabs(r), r > 0};
}

} // namespace

std::vector<SlidePoint> GenerateSlideShape(const std::vector<typZAHYOU>& pts, const std::vector<int32_t>& codes)
{
    const int n = static_cast<int>(pts.size());
    if (n == 0)
        return {};
    auto code = [&](int i) { return i < static_cast<int>(codes.size()) ? codes[i] : 0; };

    Builder b(pts[0]);
    int i = 0;
    while (i < n - 1) {
        const typZAHYOU& p = pts[i];
        const typZAHYOU& q = pts[i + 1];
        const bool third = i + 2 < n;
        // A break leads to the straight piece below the switch; continue means that the case has
        // added its own pieces and moved i. Where codes 1, 4 and 5 move on by two points, the code
        // of point i + 1 is not read.
        switch (code(i)) {
        case 1:
            if (!third)
                break;
            if (auto a = throughThree(p, q, pts[i + 2])) {
                b.arc(*a, pts[i + 2]);
            } else {
                b.straight(q);
                b.straight(pts[i + 2]);
            }
            i += 2;
            continue;
        case 2:
            if (b.tangent()) {
                if (auto a = tangentAtStart(p, *b.tangent(), q)) {
                    b.arc(*a, q);
                    ++i;
                    continue;
                }
            }
            break;
        case 3: {
            if (!third || length(sub(pts[i + 2], q)) == 0)
                break;
            // Built backwards: leaving q against the following piece, towards p.
            const Vec t = unit(sub(q, pts[i + 2]));
            if (auto a = tangentAtStart(q, t, p)) {
                // The arc was found from q to p but is travelled from p to q: same circle,
                // opposite direction.
                a->ccw = !a->ccw;
                b.arc(*a, q);
                ++i;
                continue;
            }
            break;
        }
        case 4: {
            if (!third)
                break;
            const typZAHYOU& c = q;
            const typZAHYOU& toward = pts[i + 2];
            const Vec r0 = sub(p, c);
            const Vec r1 = sub(toward, c);
            const double turn = cross(r0, r1);
            if (length(r0) == 0 || length(r1) == 0 || turn == 0) {
                b.straight(q);
                b.straight(toward);
            } else {
                const double radius = length(r0);
                const Vec u = unit(r1);
                const typZAHYOU end{c.X + u.x * radius, c.Y + u.y * radius};
                // The sign of the cross product picks the shorter way. With centre (0,0), p (2,0)
                // and toward (0,5) the arc ends at (0,2) and a straight piece leads on to (0,5).
                b.arc({c, radius, turn > 0}, end);
                if (end.X != toward.X || end.Y != toward.Y)
                    b.straight(toward);
            }
            i += 2;
            continue;
        }
        case 5: {
            if (!third)
                break;
            const typZAHYOU& corner = q;
            const typZAHYOU& next = pts[i + 2];
            const Vec v1 = sub(p, corner);
            const Vec v2 = sub(next, corner);
            const double l1 = length(v1);
            const double l2 = length(v2);
            const double turn = cross(sub(corner, p), v2);
            if (l1 == 0 || l2 == 0 || turn == 0) {
                b.straight(corner);
                b.straight(next);
            } else {
                const Vec u1 = unit(v1);
                const Vec u2 = unit(v2);
                // Rounding can push the dot product just past 1, where acos gives NaN, hence the
                // clamp.
                const double half = std::acos(std::fmax(-1.0, std::fmin(1.0, dot(u1, u2)))) / 2;
                const double t = std::fmin(l1, l2);
                // The far end of the shorter arm is taken as it stands, not recomputed, so the
                // exact comparisons below add no tiny straight piece there.
                const typZAHYOU t1 = l1 <= l2 ? p : typZAHYOU{corner.X + u1.x * t, corner.Y + u1.y * t};
                const typZAHYOU t2 = l2 <= l1 ? next : typZAHYOU{corner.X + u2.x * t, corner.Y + u2.y * t};
                const Vec bis = unit({u1.x + u2.x, u1.y + u2.y});
                // For p (0,0), corner (4,0), next (4,3): t is 3, half is 45 degrees, and the arc
                // runs from (1,0) to (4,3) round (1,3) with radius 3.
                const double dist = t / std::cos(half);
                const typZAHYOU centre{corner.X + bis.x * dist, corner.Y + bis.y * dist};
                if (t1.X != p.X || t1.Y != p.Y)
                    b.straight(t1);
                b.arc({centre, t * std::tan(half), turn > 0}, t2);
                if (t2.X != next.X || t2.Y != next.Y)
                    b.straight(next);
            }
            i += 2;
            continue;
        }
        default:
            break;
        }
        b.straight(q);
        ++i;
    }
    return b.take();
}

} // namespace section

} // namespace tervan
