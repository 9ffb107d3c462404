/*
 * Checks the shapes that cut a destructible wall, from their raw outlines to the holes they leave.
 * Outlines are compared in fixed point at 100000 to the unit. The cutting tests move, enable or
 * drag a shape, run frames so that the cut happens, and then probe the wall or total its area.
 * Probe points are local to the wall, so a shape's place in the world less the wall's position
 * gives the place of its hole.
 */
#include <gmock/gmock.h>

#include "terrain/awake_circle_clipper.h"
#include "terrain/runtime_circle_clipper.h"
#include "terrain/wall_fixture.h"

namespace marlowfen {
namespace {

using testing::SizeIs;
using ClipShapes = WallFixture;

TEST_F(ClipShapes, ACircleRunsClockwiseFromStraightBelow) {
    const auto& ball = AddShape(AddWall(scene), {0, 0});
    const Polygon outline = ball.GetVertices();
    ASSERT_THAT(outline, SizeIs(10));
    EXPECT_EQ(outline[0], FixedPoint(0, -60000));
    EXPECT_EQ(outline[1], FixedPoint(-35267, -48541));
    EXPECT_EQ(outline[5], FixedPoint(0, 60000));
}

TEST_F(ClipShapes, ABlockThatIsOnlyTouchedIsNotOverlapped) {
    const auto& ball = AddShape(AddWall(scene), {0, 0}, 1);
    EXPECT_FALSE(ball.CheckBlockOverlapping({1, 0}, 1));
    EXPECT_FALSE(ball.CheckBlockOverlapping({0, -1}, 1));
    // This block's nearest corner, (0.4999, -0.4999), is 0.707 from the centre and so outside the
    // circle of radius 0.5. The check therefore works on the circle's bounding square.
    EXPECT_TRUE(ball.CheckBlockOverlapping({0.9999f, -0.9999f}, 1));
}

TEST_F(ClipShapes, TheBallCarvesWhileEnabledAtTheSizeItWasEnabledWith) {
    auto& ball = AddShape(AddWall(scene, {.position = {-5, -20, 9}}), {-3, -18}, 2);
    // The ball sits at (2, 2) in the wall. Its old radius of 1 ends the hole at y = 3; the new
    // diameter would reach 3.5, but waits for the next enabling.
    ball.diameter = 3;
    Frames();
    EXPECT_FALSE(IsSolid({2, 2.9f}));
    EXPECT_TRUE(IsSolid({2, 3.1f}));

    ball.SetEnabled(false);
    ball.GetTransform().Translate({4, 0, 0});
    Frames();
    EXPECT_TRUE(IsSolid({6, 2}));

    ball.SetEnabled(true);
    Frames();
    EXPECT_FALSE(IsSolid({6, 3.4f}));
    ball.GetTransform().Translate({0, 5, 0});
    Frames();
    EXPECT_FALSE(IsSolid({6, 7}));
}

TEST_F(ClipShapes, TheOneShotShapeCutsOnlyWhenItStarts) {
    auto& shape = AddShape<AwakeCircleClipper>(AddWall(scene, {.position = {1, 1, 0}}), {4, 4}, 2);
    Frames();
    EXPECT_FALSE(IsSolid({3, 2.1f}));
    EXPECT_TRUE(IsSolid({3, 1.9f}));

    const PolygonList once = Outlines();
    shape.GetTransform().Translate({3, 0, 0});
    shape.SetEnabled(false);
    shape.SetEnabled(true);
    Frames(2);
    EXPECT_EQ(Outlines(), once);
}

class TouchShape : public WallFixture {
protected:
    /// The pixel at which the camera shows a terrain-local point.
    Vec2 Pixel(Vec2 point) const {
        // Dividing by w gives coordinates from -1 to 1, which are then moved to 0 to 1 and scaled
        // to pixels.
        const Vec4 seen = camera.ViewProjection() * Vec4(point + wall.GetPositionOffset(), 0, 1);
        return (Vec2(seen) / seen.w + 1.0f) / 2.0f * scene.host.screenSize;
    }
    void Press(Vec2 point, FingerId finger = 0) {
        scene.GetFingers().Press(finger, Pixel(point));
        Frames();
    }
    void Drag(Vec2 point, FingerId finger = 0) {
        scene.GetFingers().Move(finger, Pixel(point));
        Frames();
    }
    void Lift(Vec2 point) {
        scene.GetFingers().Release(0, Pixel(point));
        Frames();
    }

    Camera& camera = Make<Camera>({1, 2, -20});
    DestructibleTerrain& wall = AddWall(scene, {.position = {-4, -3, 0}});
    RuntimeCircleClipper& shape = AddShape<RuntimeCircleClipper>(wall, {0, 0}, 1);
};

TEST_F(TouchShape, EachTapOfTheFirstFingerCutsOneCircle) {
    // The cut is a regular decagon of radius 0.5, with an area of about 0.735. A true circle's
    // 0.785 would miss the tolerance.
    const double circle = 5 * 0.25 * std::sin(kTwoPi / 10);
    Press({2, 3});
    EXPECT_FALSE(IsSolid({2, 3}));
    Drag({2.05f, 3});
    Lift({4, 3});
    Frames();
    EXPECT_NEAR(Area(Outlines()), 100 - circle, 1e-3);

    Press({7, 7});
    Press({2, 8}, 1);
    Drag({4, 8}, 1);
    EXPECT_FALSE(IsSolid({7, 7}));
    EXPECT_NEAR(Area(Outlines()), 100 - 2 * circle, 1e-3);
}

TEST_F(TouchShape, ASlowDragCutsFromWhereTheLastCutEnded) {
    Press({2, 3});
    for (int frame = 1; frame <= 4; ++frame) {
        const PolygonList before = Outlines();
        // A step of 0.06 is too short to cut, but the distance counts from the last cut, so frame
        // 2 cuts at 0.12 and frame 3 is back at 0.06.
        Drag({2 + 0.06f * static_cast<float>(frame), 3});
        EXPECT_EQ(Outlines() != before, frame % 2 == 0) << "frame " << frame;
    }
    const Polygon capsule = shape.GetVertices();
    ASSERT_THAT(capsule, SizeIs(12));
    EXPECT_TRUE(IsNear(VectorEx::ToVector3f(capsule[0]), {2.12f, 2.5f, 0}));
    EXPECT_TRUE(IsNear(VectorEx::ToVector3f(capsule[5]), {2.12f, 3.5f, 0}));
    EXPECT_TRUE(IsNear(VectorEx::ToVector3f(capsule[6]), {2.24f, 3.5f, 0}));
    EXPECT_TRUE(IsNear(VectorEx::ToVector3f(capsule[11]), {2.24f, 2.5f, 0}));
    // At x = 9 the block is far past the capsule's end at 2.24 and still counts, so its distance
    // from the drag's line decides here, with the limit between 2.47 and 2.49.
    EXPECT_TRUE(shape.CheckBlockOverlapping({9, 3 + 0.5f + 1.97f}, 1));
    EXPECT_FALSE(shape.CheckBlockOverlapping({9, 3 + 0.5f + 1.99f}, 1));

    shape.segmentCount = 11;
    Drag({3, 3});
    EXPECT_THAT(shape.GetVertices(), SizeIs(13));
}

TEST_F(TouchShape, AFastDragInAnyDirectionCutsItsWholeCapsule) {
    Press({1, 1});
    for (const Vec2 point : {Vec2(1, 9), Vec2(9, 1), Vec2(9, 9), Vec2(3, 3), Vec2(8, 2), Vec2(3, 7), Vec2(7, 9)}) {
        const PolygonList before = Outlines();
        Drag(point);
        EXPECT_FALSE(IsSolid(point));
        // Taking the whole capsule from the earlier outlines must give the same area, so any
        // stretch of the drag left uncut would show.
        EXPECT_NEAR(Area(Outlines()), Area(Difference(before, {shape.GetVertices()})), 1e-3);
    }
}

}  // namespace
}  // namespace marlowfen
