#include "platform/shape/faceindex.h"
#include "platform/shape/shape.h"

#include <algorithm>
#include <cmath>
#include <random>

#include <gtest/gtest.h>

namespace {

using shape::Point;

// A flat ground at height 10 from x 0 to 100 with horizontal boundaries below.
std::vector<shape::Polyline> layered(std::initializer_list<double> depths)
{
    std::vector<shape::Polyline> lines{{{0, 10}, {100, 10}}};
    for (double y : depths)
        lines.push_back({{0, y}, {100, y}});
    return lines;
}

TEST(ShapeFaces, LayersAreNumberedFromTheGroundDown)
{
    const auto faces = shape::buildFaces(layered({7, 3}), 0);
    ASSERT_EQ(faces.size(), 3u);
    const double tops[] = {10, 7, 3};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(faces[i].lineAbove, i);
        EXPECT_LT(faces[i].label.y, tops[i]);
        EXPECT_TRUE(shape::containsPoint(faces[i], faces[i].label));
        EXPECT_EQ(faces[i].outline.front(), faces[i].outline.back());
    }
    EXPECT_EQ(shape::findFace(faces, {50, 8}), 0);
    EXPECT_EQ(shape::findFace(faces, {50, 5}), 1);
    EXPECT_EQ(shape::findFace(faces, {50, 1}), 2);
    EXPECT_EQ(shape::findFace(faces, {50, 11}), -1);
    EXPECT_EQ(shape::findFace(faces, {50, -1}), -1);
}

TEST(ShapeFaces, FacesUnderOneLineGoLeftToRight)
{
    // The stratum line touches the ground in the middle: the layer above it
    // falls apart into a left and a right face, both under the ground line.
    std::vector<shape::Polyline> lines{{{0, 10}, {100, 10}}, {{0, 5}, {50, 10}, {100, 5}}};
    const auto faces = shape::buildFaces(lines, 0);
    ASSERT_EQ(faces.size(), 3u);
    EXPECT_EQ(faces[0].lineAbove, 0);
    EXPECT_EQ(faces[1].lineAbove, 0);
    EXPECT_LT(faces[0].label.x, 50);
    EXPECT_GT(faces[1].label.x, 50);
    EXPECT_EQ(faces[2].lineAbove, 1);

    // Moving points keeps the numbers.
    lines[1] = {{0, 3}, {50, 10}, {100, 7}};
    const auto moved = shape::buildFaces(lines, 0);
    ASSERT_EQ(moved.size(), 3u);
    EXPECT_LT(moved[0].label.x, 50);
    EXPECT_GT(moved[1].label.x, 50);
    EXPECT_EQ(moved[2].lineAbove, 1);
}

// Distance from p to the nearest edge of the face's outline.
double clearance(const shape::Face& face, Point p)
{
    double best = INFINITY;
    for (std::size_t i = 0; i + 1 < face.outline.size(); ++i) {
        const Point a = face.outline[i];
        const Point b = face.outline[i + 1];
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double len2 = dx * dx + dy * dy;
        const double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
        best = std::min(best, std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy)));
    }
    return best;
}

TEST(ShapeFaces, TheTextPointStandsClearOfTheEdgesAndTheNumbersStay)
{
    // A sloping ground and a stratum line that runs close under it on the
    // right: the upper stratum is a wedge 10 thick at the left and 1 at the
    // right; the lower one is wide.
    const std::vector<shape::Polyline> lines{{{0, 30}, {100, 10}}, {{0, 20}, {100, 9}}};
    const auto faces = shape::buildFaces(lines, 0);
    ASSERT_EQ(faces.size(), 2u);
    // The numbering follows the lines above the faces, as before.
    EXPECT_EQ(faces[0].lineAbove, 0);
    EXPECT_EQ(faces[1].lineAbove, 1);
    EXPECT_EQ(shape::findFace(faces, faces[0].label), 0);
    EXPECT_EQ(shape::findFace(faces, faces[1].label), 1);
    for (const shape::Face& f : faces) {
        EXPECT_TRUE(shape::containsPoint(f, f.textAt));
        EXPECT_GE(clearance(f, f.textAt), clearance(f, f.label) - 1e-6);
    }
    // The wedge's widest circle is near its thick end, more than 4 clear of
    // both lines; its number centred there stays inside it.
    EXPECT_GT(clearance(faces[0], faces[0].textAt), 4.0);
    EXPECT_LT(faces[0].textAt.x, 30.0);
    EXPECT_GT(clearance(faces[1], faces[1].textAt), 8.0);
}

TEST(ShapeFaces, FacesAboveTheGroundAreDropped)
{
    // The stratum line rises above the ground between x 35 and 65.
    const std::vector<shape::Polyline> lines{{{0, 10}, {100, 10}},
                                             {{0, 5}, {30, 5}, {40, 15}, {60, 15}, {70, 5}, {100, 5}}};
    const auto faces = shape::buildFaces(lines, 0);
    ASSERT_EQ(faces.size(), 3u);
    for (const auto& f : faces)
        EXPECT_LT(f.label.y, 10);
}

TEST(ShapeFaces, DegenerateInput)
{
    EXPECT_TRUE(shape::buildFaces({}, 0).empty());
    EXPECT_TRUE(shape::buildFaces({{{0, 10}}}, 0).empty());
    // The ground wholly below the bottom level encloses nothing.
    EXPECT_TRUE(shape::buildFaces({{{0, -10}, {100, -10}}}, 0).empty());
    // A stratum line that ends inside the ground splits nothing; one with a
    // single point is ignored.
    const auto faces = shape::buildFaces({{{0, 10}, {100, 10}}, {{0, 5}, {50, 5}}, {{20, 2}}}, 0);
    EXPECT_EQ(faces.size(), 1u);
}

TEST(ShapeFaces, SegmentCrossingsComeInOrderFromTheStart)
{
    const auto faces = shape::buildFaces(layered({7, 3}), 0);
    const auto down = shape::segmentCrossings({50, 20}, {50, -5}, faces);
    ASSERT_EQ(down.size(), 4u);
    const double ys[] = {10, 7, 3, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(down[i].x, 50, 1e-12);
        EXPECT_NEAR(down[i].y, ys[i], 1e-12);
    }
    const auto up = shape::segmentCrossings({50, -5}, {50, 20}, faces);
    ASSERT_EQ(up.size(), 4u);
    EXPECT_NEAR(up.front().y, 0, 1e-12);
    EXPECT_TRUE(shape::segmentCrossings({200, 0}, {300, 0}, faces).empty());
}

// The prepared index answers as the free functions do, bit for bit, over a
// sweep of points and segments: random ones, the faces' own vertices and
// points on their edges, segments through vertices and along edges.
TEST(ShapeFaceIndex, AnswersAsTheFreeFunctions)
{
    // Wavy strata lines, one ending inside the area, and a lens between two.
    std::vector<shape::Polyline> lines{{{0, 20}, {10, 21.3}, {25, 18.7}, {40, 23.1}, {60, 17.9}, {100, 19}}};
    for (int k = 1; k <= 4; ++k) {
        shape::Polyline l;
        for (int i = 0; i <= 20; ++i)
            l.push_back({i * 5.0, 20 - 4.0 * k + 0.7 * std::sin(i * 0.9 + k)});
        lines.push_back(l);
    }
    lines.push_back({{20, 12.5}, {35, 10.1}, {50, 12.2}});
    const auto faces = shape::buildFaces(lines, 0);
    ASSERT_GE(faces.size(), 5u);
    const shape::FaceIndex index(faces);
    EXPECT_TRUE(shape::sameFaces(index.faces(), faces));

    std::mt19937 rng(74);
    std::uniform_real_distribution<double> x(-5, 105);
    std::uniform_real_distribution<double> y(-3, 25);
    std::vector<Point> points;
    for (int i = 0; i < 400; ++i)
        points.push_back({x(rng), y(rng)});
    for (const auto& f : faces) {
        for (std::size_t i = 0; i + 1 < f.outline.size(); ++i) {
            const Point a = f.outline[i];
            const Point b = f.outline[i + 1];
            points.push_back(a);
            points.push_back({(a.x + b.x) / 2, (a.y + b.y) / 2});
        }
        points.push_back(f.label);
    }
    for (const Point& p : points) {
        for (std::size_t limit : {faces.size(), std::size_t(2)}) {
            const std::vector<shape::Face> first(faces.begin(), faces.begin() + std::ptrdiff_t(limit));
            ASSERT_EQ(index.findFace(p, limit), shape::findFace(first, p)) << p.x << " " << p.y;
        }
    }
    // The crossings, to the last bit, over random segments, segments from and
    // to vertices and edge midpoints, and segments along an edge and beyond
    // its ends (the overlay's touching and collinear cases).
    std::vector<std::pair<Point, Point>> segments;
    for (std::size_t i = 0; i + 1 < points.size(); i += 3)
        segments.push_back({points[i], points[i + 1]});
    for (int i = 0; i < 3000; ++i)
        segments.push_back({{x(rng), y(rng)}, {x(rng), y(rng)}});
    for (const auto& f : faces) {
        for (std::size_t i = 0; i + 1 < f.outline.size(); ++i) {
            const Point a = f.outline[i];
            const Point b = f.outline[i + 1];
            segments.push_back({a, b});
            segments.push_back({{2 * a.x - b.x, 2 * a.y - b.y}, {2 * b.x - a.x, 2 * b.y - a.y}});
            segments.push_back({a, {x(rng), y(rng)}});
            // Through a vertex and along an edge, off by a little.
            for (double eps : {1e-12, 1e-9, 1e-7, 1e-5, 1e-3}) {
                const Point r{x(rng), y(rng)};
                segments.push_back({r, {a.x + (a.x - r.x) * 0.5, a.y + (a.y - r.y) * 0.5 + eps}});
                segments.push_back({{2 * a.x - b.x, 2 * a.y - b.y + eps}, {2 * b.x - a.x, 2 * b.y - a.y - eps}});
            }
        }
    }
    // From and to points on an edge or a hair beside it (an anchor head on
    // the ground line).
    std::uniform_real_distribution<double> along(0, 1);
    for (const auto& f : faces) {
        for (std::size_t i = 0; i + 1 < f.outline.size(); ++i) {
            const Point a = f.outline[i];
            const Point b = f.outline[i + 1];
            for (double eps : {0.0, 1e-13, -1e-12, 1e-9, -1e-7}) {
                const double t = along(rng);
                const Point on{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y) + eps};
                const Point r{x(rng), y(rng)};
                segments.push_back({on, r});
                segments.push_back({r, on});
                segments.push_back({on, {on.x + 3 * (b.y - a.y), on.y - 3 * (b.x - a.x)}});
            }
        }
    }
    for (const auto& [a, b] : segments) {
        const auto mine = index.segmentCrossings(a, b);
        const auto free = shape::segmentCrossings(a, b, faces);
        ASSERT_EQ(mine.size(), free.size()) << a.x << " " << a.y << " " << b.x << " " << b.y;
        for (std::size_t k = 0; k < mine.size(); ++k) {
            ASSERT_EQ(mine[k].x, free[k].x) << a.x << " " << a.y << " " << b.x << " " << b.y;
            ASSERT_EQ(mine[k].y, free[k].y) << a.x << " " << a.y << " " << b.x << " " << b.y;
        }
    }
    // Faces that differ in one coordinate are not the same faces.
    auto moved = faces;
    moved[1].outline[1].y += 1e-12;
    EXPECT_FALSE(shape::sameFaces(moved, faces));
}

} // namespace
