/*
 * Follows the ball from the end of the road through the arm's lift, the drain down the ice wall
 * and the win screen. Until steps the game to a condition and returns the frames it took, so
 * consecutive calls measure consecutive phases. Heights fall below zero as the ball sinks, which
 * makes a lower number a better record.
 */
#include "support/game_fixture.h"

namespace marlowfen {
namespace {

class FinishTest : public GameFixture {
protected:
    void RunAtWall(int heat) { Run({.length = 0}, heat); }
    // Call it only with the drain under way: before the drain starts the condition already holds.
    int FramesOfDrain() {
        return Until([] { return !Finish().FinishInProgress(); });
    }
    static bool ShowsCurrentHeight() { return Finish().currentHeightPoint->Object().ActiveInHierarchy(); }
};

TEST_F(FinishTest, TheArmCarriesTheBallOntoTheWall) {
    RunAtWall(5);
    const auto armShows = [] { return Ball().ballArm->ActiveInHierarchy(); };
    Until([] { return !Ball().canShoot; });
    EXPECT_EQ(Until(armShows), 18);
    EXPECT_NEAR(Until(std::not_fn(armShows)), 150, 1);
    EXPECT_TRUE(IsNear(PlaceOf(Ball()), Finish().ballStartingPoint->Position()));
    EXPECT_FALSE(Ball().trailParticle->IsPlaying());

    EXPECT_EQ(Until([] { return Finish().FinishInProgress(); }), 30);
    EXPECT_TRUE(Ball().ballFinalWallParticle->IsPlaying());
    FramesOfDrain();
    EXPECT_FALSE(Ball().ballFinalWallParticle->IsPlaying());
    EXPECT_FALSE(Ball().ballClipperComponent->IsLive());
    // Turning the up vector by the parent's rotation gives up again only when no tilt is left from
    // rolling.
    EXPECT_TRUE(IsNear(Ball().ballRotationParent->Rotation() * kUp, kUp));
    EXPECT_EQ(Until(HeadlessGame::OnWinScreen), 60);
}

TEST_F(FinishTest, TheArmWaitsAtItsFullHeightAgainAfterCarryingALargeBall) {
    Run({.length = 10, .scaleGates = {{.place = {0, 4}, .scale = 2}}});
    RunToMainMenu();
    EXPECT_FLOAT_EQ(Ball().ballArm->GetTransform().Position().y, BallHandler::kArmRaisedY);
}

TEST_F(FinishTest, EachPointOfHeatIsOneTickAndAColdBallStillGetsOne) {
    for (const auto& [heat, ticks] : {std::pair{0, 1}, {1, 1}, {5, 5}}) {
        // A tick lasts two frames, so 5 points of heat drain in 10 frames, and a ball with no heat
        // still gets 2.
        RunAtWall(heat);
        RunToDrain();
        EXPECT_EQ(FramesOfDrain(), 2 * ticks) << heat;
    }
}

TEST_F(FinishTest, SteeringPausesForTheSetUpIsHalvedOnTheWallAndBendsTheChannel) {
    RunAtWall(80);
    Until([] { return Ball().ballClipperComponent->IsLive(); });
    // The clipper is live but the drain has not begun, so this drag must leave the ball in the
    // middle.
    Drag(1);
    EXPECT_EQ(PlaceOf(Ball()).x, 0);

    Until([] { return PlaceOf(Ball()).y < -2; });
    Drag(3);
    FramesOfDrain();
    // The drag of 3 moved the ball by 1.5. This one comes after the drain and must change nothing;
    // if it still counted, x would be 1.
    Drag(-1);
    EXPECT_NEAR(PlaceOf(Ball()).x, 1.5f, 1e-4f);
    // The channel runs down the middle near the top and has moved to x 1.5 by height -3, so the
    // middle is still solid down there.
    EXPECT_FALSE(WallStands({0.3f, -1}));
    EXPECT_TRUE(WallStands({0.7f, -0.5f}));
    EXPECT_FALSE(WallStands({1.5f, -3}));
    EXPECT_TRUE(WallStands({0, -3}));
}

TEST_F(FinishTest, TheRecordStandsUntilItIsPassedAndIsThenWrittenEveryFrame) {
    Store("bestHeight", -1.0f);
    RunAtWall(40);
    Until([] { return PlaceOf(Ball()).y < -0.9f && Finish().FinishInProgress(); });
    EXPECT_TRUE(ShowsCurrentHeight());
    EXPECT_NEAR(Finish().currentHeightPoint->Position().y, -0.9f, 0.2f);
    EXPECT_EQ(Finish().bestHeightPoint->Position().y, -1);
    EXPECT_EQ(Stored<float>("bestHeight"), -1);

    Until([] { return PlaceOf(Ball()).y < -1; });
    while (Finish().FinishInProgress()) {
        // The height is taken before the step because the game stores the ball's height before
        // sinking it further in that frame. Reading it afterwards would be one frame's sinking too
        // low.
        const float height = PlaceOf(Ball()).y;
        game->Step();
        ASSERT_EQ(Stored<float>("bestHeight"), height);
    }
    EXPECT_FALSE(ShowsCurrentHeight());
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Finish().bestHeightPoint->Position().y, Stored<float>("bestHeight"));
}

TEST_F(FinishTest, HeightsShowInFeetAndZeroHasNoSign) {
    Open();
    // A unit shows as about 0.656 ft, so -5 reads -3.28. Each height here is lower than the last
    // and so becomes the record; in the second loop -30 merely equals it and goes to the ordinary
    // label.
    for (const auto& [height, text] : {std::pair{-0.001f, "0.00ft"}, {-5, "-3.28ft"}, {-30, "-19.69ft"}}) {
        Finish().SetHeight(height);
        EXPECT_EQ(Finish().bestHeightText->text, text);
    }
    for (const auto& [height, text] : {std::pair{-30.0f, "-19.69ft"}, {-0.001f, "0.00ft"}, {10, "6.56ft"}}) {
        Finish().SetHeight(height);
        EXPECT_EQ(Finish().normalHeightText->text, text);
        EXPECT_TRUE(ShowsCurrentHeight());
    }
}

}  // namespace
}  // namespace marlowfen
