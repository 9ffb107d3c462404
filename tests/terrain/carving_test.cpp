/*
 * Carves walls made of blocks with round shapes and checks what becomes of each block's outlines,
 * mesh and edge colliders. A typical test lays a wall, calls `Cut`, which lets a shape act for one
 * frame and returns its polygon, and then inspects single blocks. The last tests make many random
 * cuts and compare the wall with a single Clipper difference over all of it. Lengths are in world
 * units, but outlines are in fixed point, with 100000 to the unit.
 */
#include <gmock/gmock.h>

#include <limits>

#include "terrain/wall_fixture.h"

namespace marlowfen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

const Mesh& MeshOf(const DestructibleBlock& block) {
    return *block.Object().Get<MeshRenderer>().mesh;
}

/// Notes which blocks the terrain asks it about.
class WatchedClipper : public BallClipper {
public:
    // Mutable because the terrain's question below is a const call.
    mutable std::vector<Vec2> asked;

    bool CheckBlockOverlapping(Vec2 p, float size) const override {
        // `p` is the middle of a block, such as (1.5, 2.5) for column 1, row 2. The base class
        // still answers, so carving goes on as usual.
        asked.push_back(p);
        return BallClipper::CheckBlockOverlapping(p, size);
    }
};

class Carving : public WallFixture {
protected:
    /// Returns the polygon that was cut.
    Polygon Cut(DestructibleTerrain& wall, Vec2 position, float diameter, int segmentCount = kFinishSegmentCount) {
        // The segment count is set before the frame runs, because the shape carves during that
        // step.
        auto& shape = AddShape(wall, position, diameter);
        shape.segmentCount = segmentCount;
        Frames();
        shape.Object().Destroy();
        // Switched off as well as destroyed, so that it cannot carve in a later frame. The shape
        // is still read on the next line, so this relies on `Destroy` not freeing it at once.
        shape.SetEnabled(false);
        return shape.GetVertices();
    }

    std::vector<EdgeCollider*> CollidersOf(const DestructibleBlock& block) const {
        auto colliders = scene.All<EdgeCollider>();
        // `All` covers the whole scene, so colliders of other blocks are dropped by comparing the
        // addresses of their objects.
        std::erase_if(colliders, [&](const EdgeCollider* each) { return &each->Object() != &block.Object(); });
        return colliders;
    }
};

TEST_F(Carving, AnInnerBlockStartsAsABareCap) {
    const DestructibleBlock& block = BlockAt(AddWall(scene, {.rows = 20, .epsilonPercent = 5}), 3, 7);
    // 5 percent of a block of size 1 is 0.05 units, or 5000 in fixed point.
    EXPECT_EQ(BlockSimplification::epsilon, 5000);

    const Mesh& mesh = MeshOf(block);
    EXPECT_THAT(mesh.positions, ElementsAre(Vec3(4, 8, 0), Vec3(4, 7, 0), Vec3(3, 7, 0), Vec3(3, 8, 0)));
    // Texture coordinates run over the whole wall, not the block: with 10 columns and 20 rows, the
    // corner (4, 7) gets (4 / 10, 7 / 20).
    EXPECT_THAT(mesh.uvs, ElementsAre(Vec2(0.4f, 0.4f), Vec2(0.4f, 0.35f), Vec2(0.3f, 0.35f), Vec2(0.3f, 0.4f)));
    EXPECT_THAT(mesh.triangles, ElementsAre(0, 1, 2, 0, 2, 3));
    EXPECT_THAT(mesh.normals, testing::Each(-kForward));
    EXPECT_THAT(CollidersOf(block), IsEmpty());
}

TEST_F(Carving, TheOuterBorderHasSideFacesAndColliders) {
    const auto material = std::make_shared<Material>();
    const auto& wall = Make<DestructibleTerrain>({5, 6, 7}, [&](DestructibleTerrain& made) {
        made.GetTransform().Rotate({0, 90, 0});
        made.GetTransform().SetLocalScale(Vec3(2));
        made.material = material;
        made.blockSize = 1;
        made.depth = 3;
    });
    const DestructibleBlock& corner = BlockAt(wall, 0, 0);
    // The result is (5, 6, 7) + (1, 1, 0): the block follows the wall's position, while neither
    // the quarter turn nor the scale of 2 shows in it.
    EXPECT_TRUE(IsNear(corner.GetTransform().WorldPose().ToOuter(Vec3(1, 1, 0)), {6, 7, 7}));
    EXPECT_EQ(corner.Object().Get<MeshRenderer>().material, material);

    const Mesh& mesh = MeshOf(corner);
    // The first six indices are the cap. Each of the two outer sides then has four vertices of its
    // own, not shared with the cap, so that its normals can differ: 4 + 2 * 4 = 12.
    EXPECT_THAT(mesh.triangles, ElementsAre(0, 1, 2, 0, 2, 3, 4, 6, 5, 6, 7, 5, 8, 10, 9, 10, 11, 9));
    ASSERT_THAT(mesh.positions, SizeIs(12));
    EXPECT_THAT(std::vector(mesh.positions.begin() + 4, mesh.positions.begin() + 8),
                ElementsAre(Vec3(0, 1, 0), Vec3(0, 1, 3), Vec3(0, 0, 0), Vec3(0, 0, 3)));
    EXPECT_EQ(mesh.normals[4], -kRight);
    EXPECT_EQ(mesh.normals[8], -kUp);
    EXPECT_EQ(mesh.uvs.at(11), Vec2(0));
    EXPECT_EQ(mesh.upper, Vec3(1, 1, 3));

    const auto chainOf = [&](int x, int y) { return CollidersOf(BlockAt(wall, x, y)).at(0)->points; };
    // Both outer edges of a corner block form one chain of three points. The edges towards its
    // neighbours are not in it.
    EXPECT_THAT(chainOf(0, 0), ElementsAre(Vec2(0, 1), Vec2(0, 0), Vec2(1, 0)));
    EXPECT_THAT(chainOf(9, 9), ElementsAre(Vec2(10, 9), Vec2(10, 10), Vec2(9, 10)));
}

TEST_F(Carving, AWallThatIsNotSquareHasSideFacesOnlyOnItsBorder) {
    // Both shapes are tried, so that mixing up columns and rows cannot go unnoticed.
    for (const auto& [columns, rows] : {std::pair{3, 5}, {5, 3}}) {
        const DestructibleTerrain& wall = AddWall(scene, {.columns = columns, .rows = rows});
        for (int x = 0; x < columns; ++x) {
            for (int y = 0; y < rows; ++y) {
                // A corner block has two outer sides, so 6 + 2 * 6 = 18 indices; a block in the
                // middle has just the 6 of its cap.
                const int sides = (x == 0) + (x == columns - 1) + (y == 0) + (y == rows - 1);
                EXPECT_THAT(MeshOf(BlockAt(wall, x, y)).triangles, SizeIs(6 + sides * 6)) << x << ", " << y;
            }
        }
    }
}

TEST_F(Carving, VisitsTheBlocksUnderTheBoundsColumnByColumn) {
    DestructibleTerrain& wall = AddWall(scene);
    const auto& inside = AddShape<WatchedClipper>(wall, {2.5f, 3});
    // Its bounds run from x = -1.25 to -0.75, outside the wall, and still the first column is
    // asked. Being asked about a block therefore does not mean touching it.
    const auto& justLeft = AddShape<WatchedClipper>(wall, {-1, 5.5f}, 0.5f);
    // Its bounds begin at x = 10, just past the last column, which is number 9.
    const auto& atTheRightEdge = AddShape<WatchedClipper>(wall, {10.5f, 5}, 1);
    Frames();
    EXPECT_THAT(inside.asked, ElementsAre(Vec2(1.5, 2.5), Vec2(1.5, 3.5), Vec2(2.5, 2.5), Vec2(2.5, 3.5),
                                          Vec2(3.5, 2.5), Vec2(3.5, 3.5)));
    EXPECT_THAT(justLeft.asked, ElementsAre(Vec2(0.5, 5.5)));
    EXPECT_THAT(atTheRightEdge.asked, IsEmpty());
}

TEST_F(Carving, AHoleInsideOneBlockGetsSidesButStaysCapped) {
    DestructibleTerrain& wall = AddWall(scene);
    Cut(wall, {2.5f, 2.5f}, 0.5f, 10);

    const DestructibleBlock& block = BlockAt(wall, 2, 2);
    EXPECT_THAT(block.Polygons(), ElementsAre(SizeIs(4), SizeIs(10)));
    // The cap keeps its two triangles as if there were no hole, and each of the ten edges of the
    // hole adds a side face.
    EXPECT_THAT(MeshOf(block).triangles, SizeIs(6 + 10 * 6));
    ASSERT_THAT(CollidersOf(block), SizeIs(1));
    // Ten edges need eleven points, as a closed chain repeats its first point at the end.
    EXPECT_THAT(CollidersOf(block)[0]->points, SizeIs(11));
}

TEST_F(Carving, EachCutIsThinnedByTheWallsPresentTolerance) {
    DestructibleTerrain& wall = AddWall(scene);
    Cut(wall, {2.5f, 2.5f}, 0.5f, 64);
    // The tolerance is changed between the cuts: the first hole must keep its 64 points, and only
    // the second is thinned.
    wall.simplifyEpsilonPercent = 5;
    Cut(wall, {6.5f, 2.5f}, 0.5f, 64);
    EXPECT_THAT(BlockAt(wall, 2, 2).Polygons(), ElementsAre(SizeIs(4), SizeIs(64)));
    EXPECT_THAT(BlockAt(wall, 6, 2).Polygons(), ElementsAre(SizeIs(4), SizeIs(testing::Le(10))));
}

TEST_F(Carving, CollidersComeAndGoWithTheChainsUntilTheBlockIsEmpty) {
    DestructibleTerrain& wall = AddWall(scene);
    const DestructibleBlock& block = BlockAt(wall, 2, 2);
    Cut(wall, {2.5f, 2.5f}, 0.2f);
    const Ref<EdgeCollider> first = *CollidersOf(block).at(0);

    // The three holes span 2.1 to 2.3, 2.4 to 2.6 and 2.7 to 2.9, so they do not meet and each has
    // its own chain.
    for (const float x : {2.2f, 2.8f}) Cut(wall, {x, 2.5f}, 0.2f);
    EXPECT_THAT(CollidersOf(block), SizeIs(3));
    std::size_t sides = 0;
    // A chain has one edge fewer than it has points.
    for (const EdgeCollider* chain : CollidersOf(block)) sides += chain->points.size() - 1;
    EXPECT_THAT(MeshOf(block).triangles, SizeIs(6 + sides * 6)) << "every chain has its side faces";

    Cut(wall, {2.5f, 2.5f}, 0.9f);
    // The wide cut swallows all three holes and leaves one chain. The collider made first must be
    // the one that is kept and given the new points.
    ASSERT_THAT(CollidersOf(block), ElementsAre(first.Get()));
    EXPECT_NEAR(glm::distance(first->points[0], Vec2(2.5f)), 0.45f, 1e-4f);

    // The first round empties the block, as a radius of 1 reaches past its corners. The second
    // cuts where nothing is left, which must change nothing.
    for (int again = 0; again < 2; ++again) {
        Cut(wall, {2.5f, 2.5f}, 2);
        EXPECT_THAT(block.Polygons(), IsEmpty());
        EXPECT_THAT(MeshOf(block).positions, IsEmpty());
        EXPECT_THAT(MeshOf(block).triangles, IsEmpty());
        EXPECT_THAT(CollidersOf(block), IsEmpty());
    }
}

TEST_F(Carving, WildShapesAreHarmless) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
    DestructibleTerrain& wall = AddWall(scene, {.epsilonPercent = 1});
    const PolygonList whole = Outlines();

    // -2 and 11 merely miss the wall. 3e9 is too large for a 32-bit integer, 1e20 for a 64-bit
    // one, and 3e38 is close to the largest float. Each is tried in x, in y and in both.
    for (const float far : {-2.0f, 11.0f, 3e9f, -3e9f, 1e20f, -3e38f, kInfinity, -kInfinity, kNan}) {
        for (const Vec2 position : {Vec2(far, 5), Vec2(5, far), Vec2(far)}) Cut(wall, position, 1);
    }
    Cut(wall, {5, 5}, kNan);
    EXPECT_EQ(Outlines(), whole);

    Cut(wall, {5, 5}, 0);
    // Fewer than three corners enclose no area, so nothing may be lost from the 10 by 10 wall.
    for (const int segmentCount : {-1, 0, 2}) Cut(wall, {5, 5}, 1, segmentCount);
    EXPECT_DOUBLE_EQ(Area(Outlines()), 100);

    // Large numbers must not simply be ignored: this shape covers the whole wall, so all of it has
    // to go.
    Cut(wall, {5, 5}, 1e30f);
    EXPECT_THAT(Outlines(), IsEmpty());
}

// Checks that the lists run in parallel, that each index names a vertex and that the numbers are
// finite. It stops at the first fault and says where it is.
testing::AssertionResult IsSound(const Mesh& mesh) {
    const std::size_t count = mesh.positions.size();
    if (mesh.uvs.size() != count || mesh.normals.size() != count) return testing::AssertionFailure() << "uneven lists";
    for (const int index : mesh.triangles) {
        if (index < 0 || std::cmp_greater_equal(index, count)) return testing::AssertionFailure() << "index " << index;
    }
    for (std::size_t i = 0; i < count; ++i) {
        // One infinity or NaN among the eight numbers makes the sum infinite or NaN, so a single
        // test covers them all.
        const Vec3 sum = mesh.positions[i] + mesh.normals[i] + Vec3(mesh.uvs[i], 0);
        if (!std::isfinite(sum.x + sum.y + sum.z)) return testing::AssertionFailure() << "vertex " << i;
    }
    return testing::AssertionSuccess();
}

/// What the player sees from the front. Side faces are edge-on and add nothing.
double CapArea(const Mesh& mesh) {
    double area = 0;
    for (std::size_t i = 0; i < mesh.triangles.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return Vec2(mesh.positions[mesh.triangles[i + k]]); };
        // Without z a side face shrinks to a line of no area. The absolute value ignores winding,
        // so overlapping triangles would count twice and show up as too much area.
        area += std::abs(VectorEx::Cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
    }
    return area;
}

double Perimeter(const PolygonList& outlines) {
    double length = 0;
    for (const Polygon& outline : outlines) {
        // Starting from the last point counts the closing edge too. An outline must therefore have
        // at least one point.
        Vec2 from = VectorEx::ToVector2f(outline.back());
        for (const FixedPoint point : outline) {
            const Vec2 to = VectorEx::ToVector2f(point);
            length += glm::distance(std::exchange(from, to), to);
        }
    }
    return length;
}

// The parameter is the random seed, so a failing case can be repeated exactly.
class RandomCarving : public Carving, public testing::WithParamInterface<std::uint32_t> {};

TEST_P(RandomCarving, LeavesWhatOneCutOfTheWholeWallWould) {
    DestructibleTerrain& wall = AddWall(scene, FinishWall(12, 16));
    // 12 by 16 blocks of 0.5 make 6 by 8 units. The wall stands at the origin, so the polygons
    // that `Cut` returns fit these coordinates unchanged.
    const Polygon whole{{0, 0}, {600000, 0}, {600000, 800000}, {0, 800000}};
    Random random(GetParam());
    PolygonList cuts;
    for (int i = 0; i < 60; ++i) {
        // The range reaches one unit past each border, so edges and corners are cut as well. The
        // braces make x be drawn before y.
        const Vec2 position{random.Range(-1, 7), random.Range(-1, 9)};
        // Wider than a block, so that no hole hides under a cap.
        cuts.push_back(Cut(wall, position, random.Range(0.55f, 1.6f)));
        for (const auto* block : scene.All<DestructibleBlock>()) ASSERT_TRUE(IsSound(MeshOf(*block)));
    }

    const PolygonList expected = Difference({whole}, cuts);
    // Taken both ways, so that material wrongly removed and material wrongly left both count.
    const double misplaced = Area(Difference(expected, Outlines())) + Area(Difference(Outlines(), expected));
    // Thinning may shift the outline by 1 percent of 0.5, or 0.005 units. Along 40 units that
    // allows an area of 0.2, and a twentieth of it is 0.01, far below the 0.25 of one block.
    const double tolerance = wall.simplifyEpsilonPercent / 100 * wall.blockSize * Perimeter(expected);
    // Few stretches of the outline are thinned at all; the full allowance could hide a block that was skipped.
    EXPECT_LT(misplaced, tolerance / 20);

    for (const auto* block : scene.All<DestructibleBlock>()) {
        EXPECT_NEAR(CapArea(MeshOf(*block)), Area(block->Polygons()), 1e-4);
    }
}

// The end of the range is excluded, so the seeds are 1 to 8.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomCarving, testing::Range(1u, 9u));

}  // namespace
}  // namespace marlowfen
