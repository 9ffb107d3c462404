/*
 * Pins down the geometry beneath the terrain: conversion to and from fixed point, distances to a
 * line, simplification of outlines and triangulation. The larger tests are tables of named cases
 * that run through one loop, and they give expected results as indices into the case's own points.
 * Simplification reads its tolerance and bounds from static fields, which the Simplify helper sets
 * before each run.
 */
#include <gtest/gtest.h>

#include <limits>

#include "terrain/block_simplification.h"
#include "terrain/triangulate.h"

namespace marlowfen {
namespace {

TEST(FixedPoints, RoundInSinglePrecisionAndThenTruncateTowardsZero) {
    using VectorEx::ToVector2i;
    EXPECT_EQ(ToVector2i({0.6f, -0.6f}), FixedPoint(60000, -60000));
    EXPECT_EQ(ToVector2i({0.000009f, -0.000009f}), FixedPoint(0, 0));
    // As a float, 0.29 is slightly too small, and a product in double precision would truncate to
    // 28999; in single precision it rounds to 29000 first. C++ leaves casting NaN to an integer
    // undefined, so the 0 is a result the conversion itself must ensure.
    EXPECT_EQ(ToVector2i({0.29f, std::numeric_limits<float>::quiet_NaN()}), FixedPoint(29000, 0));
    EXPECT_EQ(VectorEx::ToVector3f(FixedPoint(60000, -60000)), Vec3(0.6f, -0.6f, 0));
}

TEST(Lines, MeasureDistanceSquareToThemselves) {
    const VectorEx::Line fixed(FixedPoint(100000, 100000), FixedPoint(400000, 500000));
    // The line runs along (3, 4) and the point lies at (4, -3) from its start, in units of 100000.
    // These are perpendicular, so the distance is the full length of 5 units.
    EXPECT_NEAR(fixed.GetDistance(FixedPoint(500000, -200000)), 500000, 0.1);
    EXPECT_EQ(fixed.angle, 0);

    const VectorEx::Line line(Vec2(1, 1), Vec2(4, 5));
    EXPECT_NEAR(line.GetDistance(Vec2(1, 1) + VectorEx::Cross(Vec2(3, 4), 2.0f)), 10, 1e-5);
    EXPECT_NEAR(line.angle, 53.1301, 1e-4);
    EXPECT_EQ(VectorEx::Cross(Vec2(3, 4), 2.0f), Vec2(-8, 6));
}

/// Simplifies within the bounds (0, 0) to (1000, 1000).
Polygon Simplify(const Polygon& outline, FixedLength epsilon, std::vector<EdgeChain>& chains) {
    // These fields are static and outlive the call, so all three are set each time to keep one
    // case from leaking into the next.
    BlockSimplification::epsilon = epsilon;
    BlockSimplification::currentLowerPoint = {0, 0};
    BlockSimplification::currentUpperPoint = {1000, 1000};
    return BlockSimplification::Execute(outline, chains);
}

Polygon Pick(const Polygon& outline, const std::vector<int>& indices) {
    Polygon picked;
    for (const int index : indices) picked.push_back(outline[index]);
    return picked;
}

TEST(Simplification, RemovesOnlyPointsNearTheChordAndClearOfTheSides) {
    struct Case {
        const char* name;
        Polygon outline;
        std::vector<int> kept;
        FixedLength epsilon = 50;
    };
    // A point goes if it is at most epsilon from the chord and more than epsilon from each side;
    // an epsilon of 0 removes nothing. Otherwise the farthest point splits the chord and each half
    // is judged anew: (880, 300) is 82 from the chord (500, 800) to (900, 100), but lies exactly
    // on the later one from (850, 600). Ends that coincide give no chord to measure from, so (800,
    // 200) goes, while (500, 1000) stays because it is on the top side.
    const std::vector<Case> cases = {
        {"at the tolerance", {{100, 500}, {500, 550}, {900, 500}}, {0, 2}},
        {"past the tolerance", {{100, 500}, {500, 551}, {900, 500}}, {0, 1, 2}},
        {"no tolerance", {{100, 500}, {500, 500}, {900, 500}}, {0, 1, 2}, 0},
        {"near the left", {{50, 100}, {50, 300}, {51, 500}, {50, 900}}, {0, 1, 3}},
        {"near the right", {{950, 100}, {950, 300}, {949, 500}, {950, 900}}, {0, 1, 3}},
        {"near the bottom", {{100, 50}, {300, 50}, {500, 51}, {900, 50}}, {0, 1, 3}},
        {"near the top", {{100, 950}, {300, 950}, {500, 949}, {900, 950}}, {0, 1, 3}},
        {"the first of two farthest", {{100, 500}, {480, 700}, {520, 700}, {900, 500}}, {0, 1, 3}},
        {"corners in both halves",
         {{100, 100}, {150, 600}, {300, 710}, {500, 800}, {850, 600}, {880, 300}, {900, 100}},
         {0, 1, 3, 4, 6}},
        {"ends that coincide", {{100, 100}, {800, 200}, {500, 1000}, {100, 100}}, {0, 2, 3}},
        {"two points", {{100, 100}, {200, 200}}, {0, 1}},
        {"one point", {{100, 100}}, {}},
    };
    for (const Case& each : cases) {
        std::vector<EdgeChain> chains;
        EXPECT_EQ(Simplify(each.outline, each.epsilon, chains), Pick(each.outline, each.kept)) << each.name;
    }
}

TEST(Simplification, ChainsTheSegmentsThatDoNotRunAlongASide) {
    struct Case {
        const char* name;
        Polygon outline;
        std::vector<std::vector<int>> chains;
    };
    // A hole touches no side, so its chain repeats the first point to close. The walk starts at
    // point 0 and does not join its last chain to its first, so an outline that starts in
    // mid-chain yields two chains that share that point.
    const std::vector<Case> cases = {
        {"whole block", {{0, 1000}, {0, 0}, {1000, 0}, {1000, 1000}}, {}},
        {"hole", {{500, 200}, {200, 500}, {500, 800}, {800, 500}}, {{0, 1, 2, 3, 0}}},
        {"band from side to side", {{0, 600}, {0, 300}, {1000, 300}, {1000, 600}}, {{1, 2}, {3, 0}}},
        {"split at the first point", {{500, 500}, {0, 300}, {0, 0}, {1000, 0}, {1000, 300}}, {{0, 1}, {4, 0}}},
        {"one point", {{500, 500}}, {}},
    };
    for (const Case& each : cases) {
        std::vector<EdgeChain> expected;
        for (const auto& indices : each.chains) {
            EdgeChain& chain = expected.emplace_back();
            for (const FixedPoint point : Pick(each.outline, indices)) chain.push_back(VectorEx::ToVector2f(point));
        }
        std::vector<EdgeChain> chains;
        Simplify(each.outline, 0, chains);
        EXPECT_EQ(chains, expected) << each.name;
    }
}

TEST(EarClipping, GivesTheseTriangles) {
    struct Case {
        const char* name;
        std::vector<Vec2> points;
        std::vector<int> triangles;
    };
    // Ears are cut from clockwise outlines, starting at corner 1. A left turn, or a point strictly
    // inside the ear, moves the search to the next corner, while straight corners and points on an
    // edge are accepted and may give triangles without area. The last three points are taken
    // whatever their winding, which is why the counter-clockwise triangle succeeds and the square
    // does not.
    const std::vector<Case> cases = {
        {"two points", {{0, 0}, {1, 0}}, {}},
        {"counter-clockwise triangle", {{0, 0}, {1, 0}, {0, 1}}, {0, 1, 2}},
        {"counter-clockwise square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {}},
        {"square", {{1, 1}, {1, 0}, {0, 0}, {0, 1}}, {0, 1, 2, 0, 2, 3}},
        {"straight corner", {{0, 0}, {0, 1}, {0, 2}, {1, 0}}, {0, 1, 2, 0, 2, 3}},
        {"point inside the first ear", {{0, 0}, {2, 4}, {4, 0}, {2, 1}}, {1, 2, 3, 1, 3, 0}},
        {"point on the first ear's edge", {{0, 0}, {2, 4}, {4, 0}, {2, 0}}, {0, 1, 2, 0, 2, 3}},
        {"left turn first", {{4, 0}, {2, 1}, {0, 0}, {2, 4}}, {1, 2, 3, 1, 3, 0}},
    };
    for (const Case& each : cases) {
        // The polygon lies between vertices that belong to others, and that would spoil its ears.
        const Vec3 stranger(0.6f, 0.3f, 0);
        std::vector<Vec3> vertices{stranger};
        for (const Vec2 point : each.points) vertices.emplace_back(point, 0);
        vertices.push_back(stranger);

        std::vector<int> triangles;
        // The range excludes its end, and the resulting indices count from the start of
        // `vertices`, so the leading stranger has to be subtracted.
        Triangulate::Execute(vertices, 1, static_cast<int>(vertices.size()) - 1, triangles);
        for (int& index : triangles) --index;
        EXPECT_EQ(triangles, each.triangles) << each.name;
    }
}

}  // namespace
}  // namespace marlowfen
