/*
 * Runs the ball through heat gates, scale gates and the areas that raise a heat gate's value. Each
 * test lays out a short segment, steers to a lane with Drag and compares heat, ball size and gate
 * height after RunTo. A gate that was taken sinks to -2.5, while one that was passed by stays at
 * 0, which shows which gate acted. The<T>(i) follows the order in which a segment lists its gates,
 * so that order matters to the indices used here.
 */
#include "gameplay/course/heat_gate.h"
#include "gameplay/course/scale_gate.h"
#include "support/game_fixture.h"

namespace marlowfen {
namespace {

class GatesTest : public GameFixture {
protected:
    static bool IsGreen(const HeatGate& gate) { return gate.gateInnerModel->material == gate.greenMaterial; }

    /// A run over `segment` alone, straight ahead at `x`. A gate at z 3 gives the ball its size.
    void RunResized(SegmentData segment, float size, float x, int heat = 0) {
        // The added gate goes to the end of the list, so the indices of the segment's own scale
        // gates stay as written. Clearing the levels lets a loop try many layouts in one test.
        segment.scaleGates.push_back({{x, 3}, size});
        data.levels.clear();
        Run(segment, heat);
        Drag(x);
    }
};

TEST_F(GatesTest, AHeatGatePaysSinksAndShutsEveryGateForASecond) {
    Run({.length = 30, .heatGates = {{{0, 4}, 12}, {{0, 13}, 0}, {{0, 15}, -5}}, .scaleGates = {{{0, 8}, 1.5f}}});
    const std::vector<HeatGate*> gates = Live<HeatGate>();
    for (const auto& [index, text, green] : {std::tuple{0, "+12", true}, {1, "0", true}, {2, "-5", false}}) {
        EXPECT_EQ(gates[index]->valueText->text, text);
        EXPECT_EQ(IsGreen(*gates[index]), green) << text;
    }

    // The +12 at z 4 shuts the gates at z 8 and 13, which stay up, and by z 15 the gates are open
    // again: 12 - 5 = 7.
    RunTo(22);
    EXPECT_EQ(Heat(), 7);
    EXPECT_EQ(PlaceOf(*gates[0]).y, -2.5f);
    EXPECT_EQ(PlaceOf(*gates[1]).y, 0);
    EXPECT_EQ(PlaceOf(*gates[2]).y, -2.5f);
    EXPECT_EQ(PlaceOf(The<ScaleGate>()).y, 0);
    EXPECT_EQ(ScaleOf(Ball()), Vec3(1));
}

TEST_F(GatesTest, TwoGatesSideBySidePayOnce) {
    // At x 0 the ball overlaps both gates, and a double payment would show as 20.
    Run({.length = 10, .heatGates = {{{-0.5f, 4}, 10}, {{0.5f, 4}, 10}}});
    RunTo(8);
    EXPECT_EQ(Heat(), 10);
}

TEST_F(GatesTest, AScaleGateSetsTheSizeOutrightAndShutsNoGate) {
    // The second gate gives 1.5 and not 2 * 1.5 = 3. The heat gate stands just 2 units behind it,
    // so its payment of 9 shows that a scale gate leaves the others open.
    Run({.length = 20, .heatGates = {{{0, 12}, 9}}, .scaleGates = {{{0, 4}, 2}, {{0, 10}, 1.5f}}});
    EXPECT_EQ(The<ScaleGate>(0).valueText->text, "x2");
    EXPECT_EQ(The<ScaleGate>(1).valueText->text, "x1.5");
    RunTo(7.5f);
    EXPECT_EQ(ScaleOf(Ball()), Vec3(2));
    RunTo(16);
    EXPECT_EQ(ScaleOf(Ball()), Vec3(1.5f));
    EXPECT_EQ(PlaceOf(The<ScaleGate>(1)).y, -2.5f);
    EXPECT_EQ(Heat(), 9);
}

TEST_F(GatesTest, ABallOfAnySizeTakesTheGateAndTheCarpetThatItsMiddleIsIn) {
    for (const float size : {0.5f, 0.6f, 1.0f, 1.6f, 2.0f}) {
        // On either side of the middle, so that the right gate is now the first listed and now the second.
        for (const float x : {-1.75f, -0.3f, -0.1f, 0.1f, 0.3f, 1.75f}) {
            SCOPED_TRACE(testing::Message() << "size " << size << " at " << x);
            // The ball meets the scale gates while it still grows or shrinks, and changes again inside them.
            RunResized({.length = 20,
                        .heatGates = {{{-1.2f, 16}, 10, {{4, 0.25f}}}, {{1.2f, 16}, 20, {{4, 0.25f}}}},
                        .scaleGates = {{{-1.2f, 5}, 2}, {{1.2f, 5}, 0.5f}, {{x, 9}, size}}},
                       size, x);
            RunTo(8.5f);
            EXPECT_EQ(ScaleOf(Ball()), Vec3(x < 0 ? 2 : 0.5f));
            EXPECT_EQ(PlaceOf(The<ScaleGate>(x < 0 ? 1 : 0)).y, 0);
            RunTo(18);
            // The ball has no heat, so its area adds the minimum of 1: the left gate pays 10 + 1
            // and the right one 20 + 1. The other gate keeps its listed value, which proves that
            // its area was not touched.
            EXPECT_EQ(Heat(), x < 0 ? 11 : 21);
            EXPECT_EQ(The<HeatGate>(x < 0 ? 1 : 0).currentGateValue, x < 0 ? 20 : 10);
        }
    }
}

TEST_F(GatesTest, BetweenTwoPanesTheFirstListedPaysAndItsLastNumberIsWhatItPaid) {
    for (const float size : {0.5f, 1.0f, 2.0f}) {
        // Between them, these put a step of growth, and the shake that goes with it, in every frame around the pass.
        for (int frames = 0; frames < 7; ++frames) {
            const float length = 4 + static_cast<float>(frames) * kSpeed * kFrame;
            RunResized({.length = 16, .heatGates = {{{1.2f, 12}, 1, {{length, 0.11f}}}, {{-1.2f, 12}, -40}}}, size, 0,
                       50);
            RunTo(15);
            // Heat beyond the starting 50 is what was paid. Had the -40 gate won, the expected
            // text would be "+-40", which fits no label, and a step counted after the payment
            // would make the two differ.
            EXPECT_EQ(The<HeatGate>().valueText->text, "+" + std::to_string(Heat() - 50)) << size << ' ' << length;
        }
    }
}

TEST_F(GatesTest, AnAreaRaisesItsGateStepByStepWhileTheBallStaysOnIt) {
    Run({.length = 50, .heatGates = {{{-1.2f, 40}, -4, {{38, 0.21f}}}}}, 35);
    const HeatGate& gate = The<HeatGate>();
    const auto framesToNextStep = [&] {
        // The value is copied when the call is made, so the wait ends at the next change, however
        // many came before.
        return Until([&, value = gate.currentGateValue] { return gate.currentGateValue != value; });
    };
    Drag(-1.2f);
    framesToNextStep();
    // A tenth of 35 heat, with the fraction dropped, adds 3: -4 becomes -1.
    EXPECT_EQ(gate.valueText->text, "-1");
    EXPECT_FALSE(IsGreen(gate));

    GiveHeat(-30);
    // Heat is now 5, whose tenth is below 1, so the minimum step applies. The interval of 0.21 s
    // is 12.6 frames at 60 a second, and so takes 13.
    EXPECT_EQ(framesToNextStep(), 13);
    EXPECT_EQ(gate.valueText->text, "0") << "a cold ball still adds 1";
    EXPECT_TRUE(IsGreen(gate));

    // Leaves 8 frames into a 13-frame step. If the elapsed time were kept, the next step would
    // come about 5 frames after the return.
    game->Step(8);
    Drag(2.4f);
    Seconds(0.5f);
    EXPECT_EQ(gate.currentGateValue, 0);
    EXPECT_EQ(ScaleOf(gate), Vec3(1));
    Drag(-2.4f);
    EXPECT_EQ(framesToNextStep(), 13) << "each stay is timed afresh";
}

TEST_F(GatesTest, AGatesValueStopsAtTheLargestNumber) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // With 50 heat a step adds 5 to a value just 1 below the limit, and the payment then comes on
    // top of the ball's 50, so the gate's value and the heat must both stop at the limit instead
    // of wrapping round.
    Run({.length = 20, .heatGates = {{{0, 12}, kMost - 1, {{8, 0.2f}}}}}, 50);
    RunTo(14);
    EXPECT_EQ(The<HeatGate>().currentGateValue, kMost);
    EXPECT_EQ(Heat(), kMost);
}

}  // namespace
}  // namespace marlowfen
