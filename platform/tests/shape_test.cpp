#include "platform/shape/shape.h"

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

} // namespace
