#include "gameplay/course/heat_gate.h"
#include "gameplay/course/scale_gate.h"
#include "support/game_fixture.h"

namespace marlowfen {
namespace {

class GatesTest : public GameFixture {
protected:
    static bool IsGreen(const HeatGate& gate) { return gate.gateInnerModel->material == gate.greenMaterial; }
};

TEST_F(GatesTest, AHeatGatePaysSinksAndShutsEveryGateForASecond) {
    Run({.length = 30, .heatGates = {{{0, 4}, 12}, {{0, 13}, 0}, {{0, 15}, -5}}, .scaleGates = {{{0, 8}, 1.5f}}});
    const std::vector<HeatGate*> gates = Live<HeatGate>();
    for (const auto& [index, text, green] : {std::tuple{0, "+12", true}, {1, "0", true}, {2, "-5", false}}) {
        EXPECT_EQ(gates[index]->valueText->text, text);
        EXPECT_EQ(IsGreen(*gates[index]), green) << text;
    }

    RunTo(22);
    EXPECT_EQ(Heat(), 7);
    EXPECT_EQ(PlaceOf(*gates[0]).y, -2.5f);
    EXPECT_EQ(PlaceOf(*gates[1]).y, 0);
    EXPECT_EQ(PlaceOf(*gates[2]).y, -2.5f);
    EXPECT_EQ(PlaceOf(The<ScaleGate>()).y, 0);
    EXPECT_EQ(ScaleOf(Ball()), Vec3(1));
}

TEST_F(GatesTest, TwoGatesSideBySidePayOnce) {
    Run({.length = 10, .heatGates = {{{-0.5f, 4}, 10}, {{0.5f, 4}, 10}}});
    RunTo(8);
    EXPECT_EQ(Heat(), 10);
}

TEST_F(GatesTest, AScaleGateSetsTheSizeOutrightAndShutsNoGate) {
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

TEST_F(GatesTest, AnAreaRaisesItsGateStepByStepWhileTheBallStaysOnIt) {
    Run({.length = 50, .heatGates = {{{-1.2f, 40}, -4, {{38, 0.21f}}}}}, 35);
    const HeatGate& gate = The<HeatGate>();
    const auto framesToNextStep = [&] {
        return Until([&, value = gate.currentGateValue] { return gate.currentGateValue != value; });
    };
    Drag(-1.2f);
    framesToNextStep();
    EXPECT_EQ(gate.valueText->text, "-1");
    EXPECT_FALSE(IsGreen(gate));

    GiveHeat(-30);
    EXPECT_EQ(framesToNextStep(), 13);
    EXPECT_EQ(gate.valueText->text, "0") << "a cold ball still adds 1";
    EXPECT_TRUE(IsGreen(gate));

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
    Run({.length = 20, .heatGates = {{{0, 12}, kMost - 1, {{8, 0.2f}}}}}, 50);
    RunTo(14);
    EXPECT_EQ(The<HeatGate>().currentGateValue, kMost);
    EXPECT_EQ(Heat(), kMost);
}

}  // namespace
}  // namespace marlowfen
