#pragma once
// Plane shapes on GEOS: the faces that a set of open boundary lines cuts out
// of the ground below a ground line, a point inside each face, point in
// polygon and the crossings of a segment with polygon outlines.
//
// Every call works in its own GEOS context (the reentrant C API), so calls
// from different threads never share state. Coordinates are plain Doubles in
// whatever unit the caller uses; nothing here rounds.

#include <vector>

namespace shape {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

using Polyline = std::vector<Point>;
// A closed outline: the last point repeats the first.
using Ring = std::vector<Point>;

struct Face {
    Ring outline;            // exterior ring, first point repeated at the end
    std::vector<Ring> holes; // faces wholly enclosed by this one, cut out of it
    Point label;             // a point inside the face (not on its edge)
    Point textAt;            // the centre of the widest circle inside the face: where a text centred on it
                             // stays clear of the edges best (label, which orders the faces, may lie close to one)
    int lineAbove = -1;      // index into the lines of the boundary met first straight above label
};

// The faces between the ground line lines[0], the other boundary lines
// lines[1..] and the bottom level. The area below the ground line is closed
// by vertical sides through the ground line's two ends and by the bottom
// level between them; the other lines split it where they cross it from edge
// to edge (a line that ends inside the area splits nothing, and faces that
// lines form above the ground line are dropped).
//
// Faces are ordered by the boundary line above them (the ground line first,
// then lines[1], lines[2], ...) and, under one line, from left to right by
// their leftmost X. So a face keeps its number when points move as long as
// the lines keep their order. Lines with fewer than two points are ignored;
// with fewer than two ground points, or when the ground line lies wholly at
// or below the bottom level, the result is empty.
std::vector<Face> buildFaces(const std::vector<Polyline>& lines, double bottom);

// True when p lies inside the face or on its edge (not inside a hole).
bool containsPoint(const Face& face, Point p);
bool containsPoint(const Ring& ring, Point p);

// Index of the first face that contains p (inside or on the edge), -1 when
// none does.
int findFace(const std::vector<Face>& faces, Point p);

// Where the segment a-b crosses or touches the edges of the faces, ordered
// from a towards b, each point once (points closer than 1e-9 count as one).
// A piece of edge that runs along the segment gives its two ends.
std::vector<Point> segmentCrossings(Point a, Point b, const std::vector<Face>& faces);

} // namespace shape
