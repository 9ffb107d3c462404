/*
 * Checks how positions, rotations and scales combine between a parent and its child. The tests set
 * local or world values on two objects, ball and pet, link them, and compare the result with poses
 * worked out by hand. Zero scale gets its own cases, because a world position cannot be turned
 * back into a local one by dividing by it.
 */
#include "support/scene_fixture.h"

namespace marlowfen {
namespace {

class TransformTest : public SceneFixture {
protected:
    Transform& ball = scene.AddObject("Ball").GetTransform();
    Transform& pet = scene.AddObject("Pet").GetTransform();
};

TEST(EulerTest, TurnsLeftHandedAboutZThenXThenY) {
    EXPECT_TRUE(IsNear(Euler({0, 90, 0}) * kForward, kRight));
    EXPECT_TRUE(IsNear(Euler({90, 0, 0}) * kUp, kForward));
    // Step by step, right turns to up about Z, to forward about X and back to right about Y;
    // another order ends elsewhere.
    EXPECT_TRUE(IsNear(Euler({90, 90, 90}) * kRight, kRight));
    EXPECT_TRUE(IsNear(Euler({90, 90, 90}) * kUp, kForward));
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseAndThenFollowsTheParent) {
    const Transform& eye = pet.Object().AddChild("Eye", kForward).GetTransform();
    ball.SetLocalPose({{1, 2, 3}, Euler({0, 90, 0}), Vec3(2)});
    pet.SetPosition({5, 2, 3});
    pet.SetParent(&ball);
    // pet is 4 to the right of ball, which is forward in ball's turned space, and the scale of 2
    // halves it.
    EXPECT_TRUE(IsNear(pet.LocalPosition(), {0, 0, 2}));
    EXPECT_TRUE(IsNear(eye.Position(), {5, 2, 4}));

    ball.SetLocalPose({});
    // pet kept its world size, so its local scale is 0.5 and its local turn -90 degrees: eye lies
    // 0.5 to the left of (0, 0, 2).
    EXPECT_TRUE(IsNear(eye.Position(), {-0.5f, 0, 2}));
    EXPECT_THROW(ball.SetParent(&eye.Object().GetTransform()), std::logic_error);
}

TEST_F(TransformTest, AParentOfZeroScaleLeavesEverythingFinite) {
    ball.SetLocalPose({{1, 2, 3}, Euler({40, 0, 0}), Vec3(0)});
    pet.SetLocalPose({{4, 0, 0}, Euler({0, 90, 0})});
    pet.SetParent(&ball);
    EXPECT_EQ(pet.LocalPosition(), Vec3(0));
    EXPECT_EQ(pet.LocalScale(), Vec3(0));
    EXPECT_TRUE(IsNear(pet.Rotation() * kForward, kRight));

    // Has no effect under a parent of zero scale: pet stays at ball's own place.
    pet.SetPosition({9, 9, 9});
    pet.SetParent(nullptr);
    EXPECT_TRUE(IsNear(pet.Position(), {1, 2, 3}));
}

TEST_F(TransformTest, BeingHandedToTheSameParentAgainChangesNothingEvenAtZeroScale) {
    pet.SetParent(&ball);
    pet.SetLocalPosition(kRight);
    ball.SetLocalScale(Vec3(0));
    // Working the local pose out again would turn it into zeros here.
    pet.SetParent(&ball);
    EXPECT_EQ(pet.LocalPosition(), kRight);
    EXPECT_EQ(pet.LocalScale(), Vec3(1));
}

TEST_F(TransformTest, MovingInItsOwnSpaceIgnoresScale) {
    pet.SetParent(&ball);
    ball.SetLocalScale(Vec3(4));
    pet.SetLocalScale(Vec3(0));
    pet.Rotate({0, 90, 0});
    pet.Translate({0, 0, 3});
    EXPECT_TRUE(IsNear(pet.Position(), {3, 0, 0}));

    // Turns about pet's own X axis; about the world's, up would end at forward.
    pet.Rotate({90, 0, 0});
    EXPECT_TRUE(IsNear(pet.Rotation() * kUp, kRight));
}

TEST_F(TransformTest, WorldScaleDoesNotDependOnRotation) {
    pet.SetParent(&ball);
    ball.SetLocalPose({.rotation = Euler({10, 20, 30}), .scale = {1, 2, 3}});
    pet.SetLocalPose({.rotation = Euler({73, 0, 0}), .scale = Vec3(2)});
    EXPECT_EQ(pet.WorldScale(), Vec3(2, 4, 6));
}

}  // namespace
}  // namespace marlowfen
