#include "shape.h"
#include "faceindex.h"

#define GEOS_USE_ONLY_R_API
#include <geos_c.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <tuple>

namespace shape {

namespace {

// One GEOS context for the length of a call; its messages are dropped (a
// failed operation answers with a null geometry, which the callers handle).
class Context {
public:
    Context()
        : h_(GEOS_init_r())
    {
        GEOSContext_setErrorMessageHandler_r(h_, &ignore, nullptr);
        GEOSContext_setNoticeMessageHandler_r(h_, &ignore, nullptr);
    }
    ~Context() { GEOS_finish_r(h_); }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    GEOSContextHandle_t handle() const { return h_; }

private:
    static void ignore(const char*, void*) {}
    GEOSContextHandle_t h_;
};

struct GeomDeleter {
    GEOSContextHandle_t h;
    void operator()(GEOSGeometry* g) const
    {
        if (g)
            GEOSGeom_destroy_r(h, g);
    }
};
using Geom = std::unique_ptr<GEOSGeometry, GeomDeleter>;

struct PreparedDeleter {
    GEOSContextHandle_t h;
    void operator()(const GEOSPreparedGeometry* g) const
    {
        if (g)
            GEOSPreparedGeom_destroy_r(h, g);
    }
};
using Prepared = std::unique_ptr<const GEOSPreparedGeometry, PreparedDeleter>;

Geom own(const Context& c, GEOSGeometry* g) { return Geom(g, GeomDeleter{c.handle()}); }

static_assert(sizeof(Point) == 2 * sizeof(double), "Point is read and written as an X, Y buffer");

GEOSCoordSequence* sequence(const Context& c, const std::vector<Point>& pts)
{
    return GEOSCoordSeq_copyFromBuffer_r(c.handle(), reinterpret_cast<const double*>(pts.data()),
                                         static_cast<unsigned>(pts.size()), 0, 0);
}

Geom lineString(const Context& c, const std::vector<Point>& pts)
{
    GEOSCoordSequence* s = sequence(c, pts);
    return own(c, s ? GEOSGeom_createLineString_r(c.handle(), s) : nullptr);
}

// The coordinates of a simple geometry (point, line string, ring).
std::vector<Point> coordinates(const Context& c, const GEOSGeometry* g)
{
    std::vector<Point> pts;
    const GEOSCoordSequence* s = GEOSGeom_getCoordSeq_r(c.handle(), g);
    unsigned n = 0;
    if (!s || !GEOSCoordSeq_getSize_r(c.handle(), s, &n) || n == 0)
        return pts;
    pts.resize(n);
    GEOSCoordSeq_copyToBuffer_r(c.handle(), s, reinterpret_cast<double*>(pts.data()), 0, 0);
    return pts;
}

// Every coordinate of a geometry of any kind, collections walked in order.
void collectCoordinates(const Context& c, const GEOSGeometry* g, std::vector<Point>& out)
{
    const int type = GEOSGeomTypeId_r(c.handle(), g);
    if (type == GEOS_POINT || type == GEOS_LINESTRING || type == GEOS_LINEARRING) {
        if (GEOSisEmpty_r(c.handle(), g) != 1) {
            const std::vector<Point> pts = coordinates(c, g);
            out.insert(out.end(), pts.begin(), pts.end());
        }
        return;
    }
    if (type == GEOS_POLYGON) {
        collectCoordinates(c, GEOSGetExteriorRing_r(c.handle(), g), out);
        return;
    }
    const int n = GEOSGetNumGeometries_r(c.handle(), g);
    for (int i = 0; i < n; ++i)
        collectCoordinates(c, GEOSGetGeometryN_r(c.handle(), g, i), out);
}

Geom polygonOf(const Context& c, const Ring& outline, const std::vector<Ring>& holes)
{
    auto ring = [&](const Ring& r) -> GEOSGeometry* {
        GEOSCoordSequence* s = sequence(c, r);
        return s ? GEOSGeom_createLinearRing_r(c.handle(), s) : nullptr;
    };
    if (outline.size() < 4)
        return own(c, nullptr);
    GEOSGeometry* shell = ring(outline);
    if (!shell)
        return own(c, nullptr);
    std::vector<GEOSGeometry*> inner;
    for (const Ring& h : holes) {
        if (h.size() < 4)
            continue;
        if (GEOSGeometry* r = ring(h))
            inner.push_back(r);
    }
    return own(c, GEOSGeom_createPolygon_r(c.handle(), shell, inner.data(), static_cast<unsigned>(inner.size())));
}

// The faces that the noded lines enclose (polygonize), as one collection.
Geom polygonize(const Context& c, std::vector<Geom>& lines)
{
    std::vector<GEOSGeometry*> raw;
    for (Geom& g : lines)
        if (g)
            raw.push_back(g.release());
    Geom all = own(c, GEOSGeom_createCollection_r(c.handle(), GEOS_MULTILINESTRING, raw.data(),
                                                  static_cast<unsigned>(raw.size())));
    if (!all)
        return all;
    // The union nodes the lines: every crossing becomes a vertex of both.
    Geom noded = own(c, GEOSUnaryUnion_r(c.handle(), all.get()));
    if (!noded)
        return noded;
    const GEOSGeometry* input[] = {noded.get()};
    return own(c, GEOSPolygonize_r(c.handle(), input, 1));
}

// Index of the line met first going straight up from p; -1 when none.
int lineAbove(const std::vector<Polyline>& lines, Point p)
{
    int best = -1;
    double bestY = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const Polyline& line = lines[k];
        if (line.size() < 2)
            continue;
        for (std::size_t i = 0; i + 1 < line.size(); ++i) {
            const Point a = line[i];
            const Point b = line[i + 1];
            if (a.x == b.x || p.x < std::min(a.x, b.x) || p.x > std::max(a.x, b.x))
                continue;
            const double y = a.y + (p.x - a.x) * (b.y - a.y) / (b.x - a.x);
            // Where two lines meet straight above, the later one (lying
            // under the earlier where they part) bounds the face.
            if (y > p.y && (best < 0 || y <= bestY)) {
                best = static_cast<int>(k);
                bestY = y;
            }
        }
    }
    return best;
}

} // namespace

std::vector<Face> buildFaces(const std::vector<Polyline>& lines, double bottom)
{
    std::vector<Face> faces;
    if (lines.empty() || lines[0].size() < 2)
        return faces;
    Context c;
    const Polyline& ground = lines[0];
    const Point e1 = ground.front();
    const Point e2 = ground.back();

    // The closing lines: down from both ends of the ground line, and along the bottom.
    auto frame = [&]() {
        std::vector<Geom> g;
        g.push_back(lineString(c, ground));
        if (e1.y != bottom)
            g.push_back(lineString(c, {e1, {e1.x, bottom}}));
        if (e2.y != bottom)
            g.push_back(lineString(c, {e2, {e2.x, bottom}}));
        if (e1.x != e2.x)
            g.push_back(lineString(c, {{e1.x, bottom}, {e2.x, bottom}}));
        return g;
    };

    // The area below the ground line: faces formed above it are dropped. Of
    // the frame's own faces only those under the ground line count (where
    // the ground dips below the bottom level the frame encloses air).
    std::vector<Geom> baseLines = frame();
    Geom baseFaces = polygonize(c, baseLines);
    if (!baseFaces)
        return faces;
    std::vector<GEOSGeometry*> under;
    const std::vector<Polyline> groundOnly{ground};
    for (int i = 0, n = GEOSGetNumGeometries_r(c.handle(), baseFaces.get()); i < n; ++i) {
        const GEOSGeometry* poly = GEOSGetGeometryN_r(c.handle(), baseFaces.get(), i);
        Geom inner = own(c, GEOSPointOnSurface_r(c.handle(), poly));
        const std::vector<Point> at = inner ? coordinates(c, inner.get()) : std::vector<Point>{};
        if (!at.empty() && lineAbove(groundOnly, at.front()) == 0)
            under.push_back(GEOSGeom_clone_r(c.handle(), poly));
    }
    if (under.empty())
        return faces;
    Geom underAll = own(c, GEOSGeom_createCollection_r(c.handle(), GEOS_MULTIPOLYGON, under.data(),
                                                       static_cast<unsigned>(under.size())));
    Geom base = underAll ? own(c, GEOSUnaryUnion_r(c.handle(), underAll.get())) : own(c, nullptr);
    if (!base)
        return faces;
    Prepared below(GEOSPrepare_r(c.handle(), base.get()), PreparedDeleter{c.handle()});
    if (!below)
        return faces;

    std::vector<Geom> all = frame();
    for (std::size_t k = 1; k < lines.size(); ++k)
        if (lines[k].size() >= 2)
            all.push_back(lineString(c, lines[k]));
    Geom polys = polygonize(c, all);
    if (!polys)
        return faces;

    std::vector<std::tuple<int, double, double>> keys; // line above, leftmost X, label X
    const int n = GEOSGetNumGeometries_r(c.handle(), polys.get());
    for (int i = 0; i < n; ++i) {
        const GEOSGeometry* poly = GEOSGetGeometryN_r(c.handle(), polys.get(), i);
        Geom inner = own(c, GEOSPointOnSurface_r(c.handle(), poly));
        if (!inner || GEOSPreparedContains_r(c.handle(), below.get(), inner.get()) != 1)
            continue;
        Face f;
        const std::vector<Point> at = coordinates(c, inner.get());
        if (at.empty())
            continue;
        f.label = at.front();
        f.textAt = f.label;
        f.outline = coordinates(c, GEOSGetExteriorRing_r(c.handle(), poly));
        double extent = 0;
        for (const Point& p : f.outline)
            extent = std::max({extent, std::abs(p.x - f.label.x), std::abs(p.y - f.label.y)});
        // The widest circle comes as the line from its centre to the nearest
        // edge point.
        if (Geom circle = own(c, GEOSMaximumInscribedCircle_r(c.handle(), poly, std::max(extent, 1.0) * 1e-4))) {
            const std::vector<Point> ends = coordinates(c, circle.get());
            if (!ends.empty())
                f.textAt = ends.front();
        }
        const int holes = GEOSGetNumInteriorRings_r(c.handle(), poly);
        for (int h = 0; h < holes; ++h)
            f.holes.push_back(coordinates(c, GEOSGetInteriorRingN_r(c.handle(), poly, h)));
        f.lineAbove = lineAbove(lines, f.label);
        double xmin = f.label.x;
        for (const Point& p : f.outline)
            xmin = std::min(xmin, p.x);
        keys.emplace_back(f.lineAbove < 0 ? INT_MAX : f.lineAbove, xmin, f.label.x);
        faces.push_back(std::move(f));
    }

    std::vector<std::size_t> order(faces.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    std::vector<Face> sorted;
    sorted.reserve(faces.size());
    for (std::size_t i : order)
        sorted.push_back(std::move(faces[i]));
    return sorted;
}

bool containsPoint(const Face& face, Point p)
{
    Context c;
    Geom poly = polygonOf(c, face.outline, face.holes);
    Geom pt = own(c, GEOSGeom_createPointFromXY_r(c.handle(), p.x, p.y));
    return poly && pt && GEOSCovers_r(c.handle(), poly.get(), pt.get()) == 1;
}

bool containsPoint(const Ring& ring, Point p)
{
    return containsPoint(Face{ring, {}, {}, -1}, p);
}

int findFace(const std::vector<Face>& faces, Point p)
{
    Context c;
    Geom pt = own(c, GEOSGeom_createPointFromXY_r(c.handle(), p.x, p.y));
    if (!pt)
        return -1;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        Geom poly = polygonOf(c, faces[i].outline, faces[i].holes);
        if (poly && GEOSCovers_r(c.handle(), poly.get(), pt.get()) == 1)
            return static_cast<int>(i);
    }
    return -1;
}

namespace {

// The hits of a segment ordered from a towards b, points closer than 1e-9 kept once.
std::vector<Point> orderedAlong(Point a, Point b, std::vector<Point>& hits)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    auto along = [&](Point p) { return (p.x - a.x) * dx + (p.y - a.y) * dy; };
    std::stable_sort(hits.begin(), hits.end(), [&](Point p, Point q) { return along(p) < along(q); });
    std::vector<Point> out;
    for (const Point& p : hits)
        if (out.empty() || std::hypot(p.x - out.back().x, p.y - out.back().y) > 1e-9)
            out.push_back(p);
    return out;
}

} // namespace

std::vector<Point> segmentCrossings(Point a, Point b, const std::vector<Face>& faces)
{
    std::vector<Point> hits;
    Context c;
    Geom seg = lineString(c, {a, b});
    if (!seg)
        return hits;
    auto cut = [&](const Ring& r) {
        Geom edge = lineString(c, r);
        if (!edge)
            return;
        Geom x = own(c, GEOSIntersection_r(c.handle(), seg.get(), edge.get()));
        if (x)
            collectCoordinates(c, x.get(), hits);
    };
    for (const Face& f : faces) {
        if (f.outline.size() >= 2)
            cut(f.outline);
        for (const Ring& h : f.holes)
            if (h.size() >= 2)
                cut(h);
    }
    return orderedAlong(a, b, hits);
}

bool sameFaces(const std::vector<Face>& a, const std::vector<Face>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Face& x = a[i];
        const Face& y = b[i];
        if (x.outline != y.outline || x.holes != y.holes || !(x.label == y.label) || x.lineAbove != y.lineAbove)
            return false;
    }
    return true;
}

struct FaceIndex::Impl {
    std::vector<Face> faces;
    Context c;
    std::vector<Geom> polygons;     // one per face, null where the face makes none
    std::vector<Prepared> prepared; // the same, prepared for point tests
    std::vector<Geom> edges;        // every outline and hole of two points or more, face by face
    std::vector<Ring> rings;        // the points of each of those edges, in the same order
};

namespace {

// The crossings of segment a-b with one edge line, as the overlay of the two
// finds them, where that can be told without the overlay: every piece of the
// edge either keeps clear of the segment or crosses it at one point inside
// both. The point is then the one GEOS's segment intersector computes, which
// is the point the overlay's noding takes. False where a piece touches the
// segment, ends on it or near it, or runs along it or nearly so: the overlay
// decides those, with the snapping it falls back on.
bool properCrossings(GEOSContextHandle_t h, Point a, Point b, const Ring& edge, std::vector<Point>& hits)
{
    // Points closer than this (in the drawing's metres) to the other line
    // count as touching it.
    constexpr double kClearance = 1e-6;
    auto near = [](Point u, Point v, Point w) {
        const double len = std::hypot(v.x - u.x, v.y - u.y);
        return !(std::abs((v.x - u.x) * (w.y - u.y) - (v.y - u.y) * (w.x - u.x)) > kClearance * len);
    };
    const double xlo = std::min(a.x, b.x), xhi = std::max(a.x, b.x);
    const double ylo = std::min(a.y, b.y), yhi = std::max(a.y, b.y);
    std::vector<Point> found;
    for (std::size_t i = 0; i + 1 < edge.size(); ++i) {
        const Point p = edge[i];
        const Point q = edge[i + 1];
        if (std::max(p.x, q.x) < xlo || std::min(p.x, q.x) > xhi || std::max(p.y, q.y) < ylo
            || std::min(p.y, q.y) > yhi)
            continue;
        if (near(a, b, p) || near(a, b, q))
            return false;
        const bool nearA = near(p, q, a);
        const bool nearB = near(p, q, b);
        if (nearA && nearB)
            return false;
        if (nearA || nearB) {
            // One end of the segment on the piece or by it, the piece's own
            // ends clear of the segment (an anchor head on the ground line):
            // the segment intersector tells whether they meet and where, as
            // it does inside the overlay's noding.
            Point x;
            const int met = GEOSSegmentIntersection_r(h, a.x, a.y, b.x, b.y, p.x, p.y, q.x, q.y, &x.x, &x.y);
            if (met == 1)
                found.push_back(x);
            else if (met != -1)
                return false;
            continue;
        }
        const int op = GEOSOrientationIndex_r(h, a.x, a.y, b.x, b.y, p.x, p.y);
        const int oq = GEOSOrientationIndex_r(h, a.x, a.y, b.x, b.y, q.x, q.y);
        if (op == 2 || oq == 2 || op == 0 || oq == 0)
            return false;
        if (op == oq)
            continue;
        const int oa = GEOSOrientationIndex_r(h, p.x, p.y, q.x, q.y, a.x, a.y);
        const int ob = GEOSOrientationIndex_r(h, p.x, p.y, q.x, q.y, b.x, b.y);
        if (oa == 2 || ob == 2 || oa == 0 || ob == 0)
            return false;
        if (oa == ob)
            continue;
        Point x;
        if (GEOSSegmentIntersection_r(h, a.x, a.y, b.x, b.y, p.x, p.y, q.x, q.y, &x.x, &x.y) != 1)
            return false;
        found.push_back(x);
    }
    hits.insert(hits.end(), found.begin(), found.end());
    return true;
}

} // namespace


FaceIndex::FaceIndex(const std::vector<Face>& faces)
    : d_(std::make_unique<Impl>())
{
    Impl& d = *d_;
    d.faces = faces;
    for (const Face& f : faces) {
        Geom poly = polygonOf(d.c, f.outline, f.holes);
        d.prepared.emplace_back(poly ? GEOSPrepare_r(d.c.handle(), poly.get()) : nullptr,
                                PreparedDeleter{d.c.handle()});
        d.polygons.push_back(std::move(poly));
        if (f.outline.size() >= 2) {
            d.edges.push_back(lineString(d.c, f.outline));
            d.rings.push_back(f.outline);
        }
        for (const Ring& h : f.holes)
            if (h.size() >= 2) {
                d.edges.push_back(lineString(d.c, h));
                d.rings.push_back(h);
            }
    }
}

// The members go in reverse order: the geometries before the context that made them.
FaceIndex::~FaceIndex() = default;

const std::vector<Face>& FaceIndex::faces() const
{
    return d_->faces;
}

int FaceIndex::findFace(Point p, std::size_t limit) const
{
    const Impl& d = *d_;
    Geom pt = own(d.c, GEOSGeom_createPointFromXY_r(d.c.handle(), p.x, p.y));
    if (!pt)
        return -1;
    const std::size_t n = std::min(limit, d.polygons.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (!d.polygons[i])
            continue;
        const int covers = d.prepared[i] ? GEOSPreparedCovers_r(d.c.handle(), d.prepared[i].get(), pt.get())
                                         : GEOSCovers_r(d.c.handle(), d.polygons[i].get(), pt.get());
        if (covers == 1)
            return static_cast<int>(i);
    }
    return -1;
}

std::vector<Point> FaceIndex::segmentCrossings(Point a, Point b) const
{
    const Impl& d = *d_;
    std::vector<Point> hits;
    Geom seg = lineString(d.c, {a, b});
    if (!seg)
        return hits;
    for (std::size_t i = 0; i < d.edges.size(); ++i) {
        const Geom& edge = d.edges[i];
        if (!edge || properCrossings(d.c.handle(), a, b, d.rings[i], hits))
            continue;
        Geom x = own(d.c, GEOSIntersection_r(d.c.handle(), seg.get(), edge.get()));
        if (x)
            collectCoordinates(d.c, x.get(), hits);
    }
    return orderedAlong(a, b, hits);
}

} // namespace shape
