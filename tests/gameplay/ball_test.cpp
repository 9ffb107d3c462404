/*
 * Plays the real game and checks how heat changes the ball's look and how a finger steers it.
 * GiveHeat is the one way in for heat: it drives the label, the tier's material, the glow and the
 * emitters, some of them only after a short animation, so the tests let time pass before they
 * read. Steering is checked by dragging during a run and reading the ball's place.
 */
#include "support/game_fixture.h"

namespace marlowfen {
namespace {

class BallTest : public GameFixture {
protected:
    /// In the menu, with tier materials that can be told apart.
    void OpenWithMarkedTiers() {
        Open();
        for (int index = 0; BallSettings & tier : Ball().ballsSettings) {
            // The order serves as the tier's index, which WornTier reads back from the material on
            // the ball.
            tier.baseMaterial = std::make_shared<Material>(Material{.order = index++});
        }
        // Puts the tier on again, since the ball still wears the material from before the marking.
        Ball().EnableCorrectBallInMainMenu();
    }

    // Gives the difference, so the heat meets its target from either side.
    static void SetHeat(int heat) { GiveHeat(heat - Heat()); }
    static int WornTier() { return Ball().ballMeshRenderer->material->order; }
    static float Glow() {
        return std::get<Vec4>(Ball().ballMeshRenderer->material->values.at("_EmissionColor")).x * 255;
    }
};

TEST_F(BallTest, HeatChoosesTierGlowAndSparks) {
    // The glow fits heat / 500 of 255, rounded down, and the rates 0.14 per heat, both full from
    // 500 on: 250 gives 127.5, so 127, and 35.
    struct Case {
        int heat, tier;
        float glow, sparks, corona;
    };
    OpenWithMarkedTiers();
    // In this order: some rows keep what the row before left.
    for (const Case& step : std::initializer_list<Case>{
             {2, 0, 1, 0.28f, 0.28f},
             {99, 0, 50, 13.86f, 13.86f},
             {0, 0, 50, 0, 13.86f},  // going cold only stops the sparks
             {100, 1, 51, 14, 14},
             {599, 1, 255, 70, 70},
             {250, 1, 127, 35, 35},
             {600, 2, 255, 35, 35},  // the top tier refreshes no emitter
             {0, 0, 0, 0, 35},
         }) {
        SCOPED_TRACE(step.heat);
        SetHeat(step.heat);
        // Long enough for the hop at whose top a new tier is put on.
        Seconds(0.3f);
        EXPECT_EQ(Ball().ballHeatText->text, std::to_string(step.heat));
        EXPECT_EQ(WornTier(), step.tier);
        EXPECT_NEAR(Glow(), step.glow, 0.01f);
        EXPECT_NEAR(Ball().ballHeatParticle->emissionRate, step.sparks, 0.01f);
        EXPECT_NEAR(Ball().heatParticle->emissionRate, step.corona, 0.01f);
    }
    // The glow must go into a copy, or it would stay in the tier's shared material.
    for (const BallSettings& tier : Ball().ballsSettings) EXPECT_TRUE(tier.baseMaterial->values.empty());
}

TEST_F(BallTest, ANewTierIsPutOnAtTheTopOfAHopButAtOnceOnTheWall) {
    OpenWithMarkedTiers();
    const Transform& model = Ball().ballModelParent->GetTransform();
    // Just above the limit of 100, so that the wall soon drains the ball back below it.
    SetHeat(102);
    EXPECT_EQ(Until([] { return WornTier() == 1; }), 15);
    EXPECT_NEAR(model.LocalPosition().y, 1, 0.01f);

    ClickStart();
    RunToDrain();
    Until([] { return Heat() == 99; });
    EXPECT_EQ(WornTier(), 0);
    EXPECT_EQ(model.LocalPosition(), Vec3(0));
}

TEST_F(BallTest, HeatStopsAtZeroAndAtTheLargestNumber) {
    constexpr int kMost = std::numeric_limits<int>::max();
    Open();
    // The sum has to stop at the limit instead of overflowing; -kMost - 1 is the lowest int.
    for (const auto& [gift, heat] : {std::pair{30, 30}, {-50, 0}, {kMost, kMost}, {kMost, kMost}, {-kMost - 1, 0}}) {
        GiveHeat(gift);
        EXPECT_EQ(Heat(), heat);
    }
}

TEST_F(BallTest, TheLabelFlashesRedOnlyForALoss) {
    constexpr Color kGreen{0, 1, 0, 1};
    Open();
    const Text& label = *Ball().ballHeatText;
    // The order matters: the first gift is what the second takes away. At zero heat the last one
    // loses nothing, so it flashes green.
    for (const auto& [gift, color] : {std::pair{5, kGreen}, {-5, {1, 0, 0, 1}}, {-1, kGreen}}) {
        SCOPED_TRACE(gift);
        GiveHeat(gift);
        EXPECT_TRUE(game->StepUntil([&label, flash = color] { return label.color == flash; }, 0.2));
        Seconds(0.3f);
        EXPECT_EQ(label.color, Color(1));
        EXPECT_EQ(label.GetTransform().LocalScale(), Vec3(1));
    }
}

TEST_F(BallTest, ItFollowsTheFingerWithinTheLane) {
    Run();
    // Drags add up from the clamped place: after 1.75, a drag of -0.75 gives 1, not 5.25.
    for (const auto& [drag, x] : {std::pair{1.0f, 1.0f}, {5, 1.75f}, {-0.75f, 1}, {-9, -1.75f}}) {
        Drag(drag);
        EXPECT_TRUE(IsNear(PlaceOf(Ball()), {x, 0, 0})) << drag;
    }
}

TEST_F(BallTest, AFingerThatBeganOnAButtonNeverSteers) {
    Open();
    const Vec2 card = game->PixelOf(*Ui().incomeUpgradeButton->myButton);
    // Pressed before the start and still held during the run, so the finger must remain the
    // button's.
    game->scene.GetFingers().Press(7, card);
    ClickStart();
    game->scene.GetFingers().Move(7, card + Vec2(100, 300));
    game->Step();
    EXPECT_EQ(PlaceOf(Ball()).x, 0);
}

TEST_F(BallTest, ItRollsByTheFrameAndNotByTheSecond) {
    Run();
    const Quat before = Ball().ballRotationParent->Rotation();
    game->scene.Step(0.001f);
    game->scene.Step(0.1f);
    // Two frames, a hundredfold apart in length, turn the ball by the same kSpeed degrees each.
    EXPECT_TRUE(IsNear(Ball().ballRotationParent->Rotation() * kUp, before * Euler({2 * kSpeed, 0, 0}) * kUp));
}

}  // namespace
}  // namespace marlowfen
