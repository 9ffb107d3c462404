/*
 * Plays tweens over simulated frames and compares the values they write with exact ends or with
 * points along the curve. Starting a tween registers it with the scene, which advances it each
 * step and drops it once it is over or its target is gone. The returned handle can await, retarget
 * or complete it. Several tests run tweens side by side to show that they do not disturb each
 * other.
 */
#include "engine/input/widget.h"
#include "engine/probe.h"
#include "engine/time/tweens.h"
#include "engine/visuals/text.h"

namespace marlowfen {
namespace {

class TweenTest : public SceneFixture {
protected:
    Transform& ball = scene.AddObject("Ball").GetTransform();
};

// Wraps a tween in a Task, so that a test can ask in which frame it ended.
Task Await(Component& /*owner*/, Tween tween) {
    co_await tween;
}

TEST_F(TweenTest, EndsOnTheExactValueAndReleasesItsAwaiterInThatFrame) {
    auto& text = Make<Text>();
    auto& widget = Make<Widget>();
    // From so far away, adding the difference to the start could miss the goal by a rounding
    // error, and the checks below are exact.
    ball.SetPosition({100.3f, 7, 0});
    const Task task = Await(text, tween::Move(ball, {0.1f, 0.2f, 0.3f}, 0.3f));
    tween::Scale(ball, 0, 0.3f, Ease::InBack);
    tween::Tint(text, Rgb(0x123456, 0), 0.3f);
    tween::AnchoredY(widget, 0.7f, 0.3f);

    // The 0.3 s take 18 frames, so one frame earlier nothing may have ended.
    Frames(17);
    EXPECT_FALSE(task.Done());
    Frames();
    EXPECT_TRUE(task.Done());
    EXPECT_EQ(ball.Position(), Vec3(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(ball.LocalScale(), Vec3(0));
    EXPECT_EQ(text.color, Rgb(0x123456, 0));
    EXPECT_EQ(widget.GetTransform().LocalPosition().y, 0.7f);
    EXPECT_EQ(scene.Tweens().Count(), 0);
}

TEST_F(TweenTest, TheNewestOnAValueWinsWhileItLastsEvenWithNoDuration) {
    tween::MoveY(ball, 8, 1);
    tween::MoveY(ball, -1, 0);
    scene.Step(0);
    EXPECT_EQ(ball.Position().y, -1);
    scene.Step(0.5f);
    // With the newer tween over, the older one shows again. It still counts from its own start at
    // 0: three quarters of 8 at half time, where a start at -1 would give 5.75.
    EXPECT_FLOAT_EQ(ball.Position().y, 6);
}

TEST_F(TweenTest, ASingleAxisTweenTouchesOnlyItsAxisInItsOwnSpace) {
    Transform& pet = ball.Object().AddChild("Pet").GetTransform();
    tween::LocalMoveY(pet, 2, 1);
    tween::MoveZ(pet, 3, 1);
    Frames();
    ball.SetPosition({0, 10, 10});
    pet.Translate(kRight);
    Seconds(1);
    // x comes from Translate alone, y is the parent's 10 plus the local 2, and z is the world's 3
    // although the parent moved.
    EXPECT_TRUE(IsNear(pet.Position(), {1, 12, 3}));
}

TEST_F(TweenTest, AJumpPeaksAtItsPowerAndAPunchComesBack) {
    ball.SetLocalScale(Vec3(2));
    tween::Jump(ball, {4, 0, 0}, 3, 1);
    tween::PunchScale(ball, Vec3(0.5f), 1, 1);
    Seconds(0.25f);
    EXPECT_GT(ball.LocalScale().x, 2.4f);
    Seconds(0.25f);
    EXPECT_NEAR(ball.Position().y, 3, 1e-4f);
    Seconds(0.5f);
    EXPECT_EQ(ball.Position(), Vec3(4, 0, 0));
    EXPECT_EQ(ball.LocalScale(), Vec3(2));
}

TEST_F(TweenTest, ARotationTakesTheShortWay) {
    tween::Rotate(ball, {0, 270, 0}, 1);
    Seconds(0.25f);
    // 270 degrees is reached as -90; the long way would turn to the right first.
    EXPECT_LT((ball.Rotation() * kForward).x, 0);
    Seconds(0.75f);
    EXPECT_TRUE(IsNear(ball.Rotation() * kForward, -kRight));
}

TEST_F(TweenTest, AnUpdateCallbackMayRetargetCompleteAndStartTweens) {
    Vec3 goal{10, 0, 0};
    Tween chase = tween::Move(ball, goal, 0.1f);
    chase.OnUpdate([&](Tween& self) {
        // Aiming anew in each frame keeps the tween alive: ten frames outlast its 0.1 s, yet it
        // still plays. Only Complete ends it, and puts it exactly on the goal.
        self.Retarget(goal);
        tween::Scale(ball, 2, 1);
        if (glm::distance(ball.Position(), goal) < 0.01f) self.Complete();
    });
    Frames(10);
    EXPECT_TRUE(chase.Playing());

    goal = {0, 5, 0};
    Seconds(1);
    EXPECT_FALSE(chase.Playing());
    EXPECT_EQ(ball.Position(), goal);
}

TEST_F(TweenTest, EndsQuietlyWithItsTarget) {
    Tween jump = tween::LocalJump(ball, kUp, 1, 1);
    ball.Object().Destroy();
    Frames();
    EXPECT_FALSE(jump.Playing());
    // A handle may outlive its tween, and calls on it then do nothing.
    jump.Retarget(kRight);
    jump.Complete();
    Frames();
    EXPECT_EQ(scene.Tweens().Count(), 0);
}

TEST_F(TweenTest, AnErrorInACallbackEndsOnlyThatTween) {
    // Would fail in each frame of the second, but ends at its first error, so only one is counted.
    tween::MoveY(ball, 1, 1).OnUpdate([](Tween&) { Fail(); });
    tween::MoveZ(ball, 1, 1);
    Seconds(1);
    EXPECT_EQ(ball.Position().z, 1);
    expectedErrors = 1;
}

TEST(EasingTest, EveryCurveRunsFromZeroToOneAndTheBackOnesOvershoot) {
    for (const Ease ease : {Ease::OutQuad, Ease::OutBack, Ease::InBack, Ease::InOut}) {
        EXPECT_NEAR(Eased(ease, 0), 0, 1e-6f);
        EXPECT_NEAR(Eased(ease, 1), 1, 1e-6f);
    }
    // The curve first backs away below 0; OutBack is the reverse and passes 1 before it settles.
    EXPECT_LT(Eased(Ease::InBack, 0.3f), 0);
    EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
}

}  // namespace
}  // namespace marlowfen
