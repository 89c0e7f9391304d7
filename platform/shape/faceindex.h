#pragma once
// A set of faces made ready for many look-ups: their polygons (prepared for
// point tests) and edge lines are built once, in one GEOS context kept with
// them. findFace and segmentCrossings answer exactly as the free functions
// of shape.h do over the same faces; the index keeps a copy of the faces it
// was built from, so a caller can tell when it no longer fits them.

#include "platform/shape/shape.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace shape {

// True when both lists hold the same faces, point for point.
bool sameFaces(const std::vector<Face>& a, const std::vector<Face>& b);

class FaceIndex {
public:
    explicit FaceIndex(const std::vector<Face>& faces);
    ~FaceIndex();
    FaceIndex(const FaceIndex&) = delete;
    FaceIndex& operator=(const FaceIndex&) = delete;

    const std::vector<Face>& faces() const;
    // Index of the first of the first `limit` faces that contains p (inside
    // or on the edge), -1 when none does.
    int findFace(Point p, std::size_t limit = static_cast<std::size_t>(-1)) const;
    // As segmentCrossings(a, b, faces()).
    std::vector<Point> segmentCrossings(Point a, Point b) const;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

} // namespace shape
