/*
 * Checks the camera's projection and the rig that moves it. The rig sits on the camera's object
 * and copies one VirtualCamera at a time, chosen by priority and then by the last Raise, so the
 * tests change virtual cameras, run frames and read what the real camera shows.
 */
#include "engine/visuals/camera.h"

#include "engine/visuals/camera_rig.h"
#include "support/scene_fixture.h"

namespace marlowfen {
namespace {

class CameraTest : public SceneFixture {
protected:
    Vec3 Shown() const { return camera.GetTransform().Position(); }

    Camera& camera = Make<Camera>();
    CameraRig& rig = camera.Object().Add<CameraRig>();
};

TEST_F(CameraTest, APixelTakenIntoTheWorldIsDrawnAtThatPixel) {
    camera.GetTransform().SetLocalPose({{1, 5, -8}, Euler({25, 10, 0})});
    for (const Vec2 screen : {Vec2(540, 960), Vec2(1600, 900), Vec2(400, 1200)}) {
        scene.host.screenSize = screen;
        const Vec3 point = camera.ScreenToWorld({screen * Vec2(0.75f, 0.1f), 12});
        const Vec4 clip = camera.ViewProjection() * Vec4(point, 1);
        // Three quarters across is 0.75 * 2 - 1 = 0.5 and a tenth up is -0.8; w is the depth of
        // 12.
        EXPECT_TRUE(IsNear({Vec2(clip) / clip.w, clip.w}, {0.5f, -0.8f, 12}));
    }
}

TEST_F(CameraTest, ANarrowScreenSeesAsFarToTheSides) {
    const float edge = camera.ScreenToWorld({0, 0, 10}).x;
    scene.host.screenSize = {400, 1200};
    EXPECT_FLOAT_EQ(camera.ScreenToWorld({0, 0, 10}).x, edge);
}

TEST_F(CameraTest, TheRigShowsTheHighestPriorityAndAmongEqualsTheLastRaised) {
    auto& first = Make<VirtualCamera>();
    auto& second = Make<VirtualCamera>();
    const auto top = [&] {
        Frames();
        return rig.Current();
    };
    second.Raise();
    EXPECT_EQ(top(), &second);
    first.Raise();
    EXPECT_EQ(top(), &first);
    // Priority outweighs the later Raise of first.
    second.priority = 1;
    EXPECT_EQ(top(), &second);
    second.SetEnabled(false);
    EXPECT_EQ(top(), &first);
    first.Destroy();
    EXPECT_EQ(top(), nullptr);
}

TEST_F(CameraTest, TheRigCutsToItsFirstViewThenBlendsWithoutAJump) {
    auto& home = Make<VirtualCamera>({0, 2, 0});
    Frames();
    EXPECT_EQ(Shown(), Vec3(0, 2, 0));

    auto& away = Make<VirtualCamera>({10, 2, 0});
    away.fieldOfView = 40;
    away.Raise();
    Seconds(0.5f);
    EXPECT_TRUE(IsNear(Shown(), {5, 2, 0}));
    // Halfway between the default 60 and 40.
    EXPECT_NEAR(camera.fieldOfView, 50, 1e-3f);

    home.Raise();
    Frames();
    // Raised in the middle of a blend, home is approached from the place shown at that moment;
    // starting from away would jump to 10.
    EXPECT_TRUE(IsNear(Shown(), {5, 2, 0}, 0.01f));
    Seconds(1);
    EXPECT_EQ(Shown(), Vec3(0, 2, 0));
}

TEST_F(CameraTest, AViewTrailsItsShareOfWhatItFollows) {
    Transform& ball = scene.AddObject("Ball").GetTransform();
    auto& view = Make<VirtualCamera>();
    view.follow = ball;
    view.followShare = {0.5f, 0, 1};
    view.followLag = 0.1f;
    Frames();
    ball.SetPosition(Vec3(4));
    Frames();
    EXPECT_LT(Shown().z, 1);
    Seconds(2);
    // The share works per axis: half of 4, none of it, and all of it.
    EXPECT_TRUE(IsNear(Shown(), {2, 0, 4}));
}

}  // namespace
}  // namespace marlowfen
