/*
 * Sends the ball into ice blocks that trade its heat for their health while the course runs at
 * half speed. The tests follow the block's shrinking flag, its health label and model depth, and
 * the ball's heat, steam and speed. Pickups frozen into a block stay out of reach until the melt
 * gets to them. Heat at impact decides the outcome: enough melts the block through, less leaves
 * the rest standing, and none leaves it untouched.
 */
#include "gameplay/course/ice_cube.h"
#include "pet_base/pet_base_heat_bottle.h"
#include "support/game_fixture.h"

namespace marlowfen {
namespace {

class IceTest : public GameFixture {
protected:
    /// The block takes 1.4 s to melt and is 7 deep; its last step overshoots by most of a frame.
    IceCube& RunAtIce(int heat, int health, std::vector<PickupData> frozen = {}, float x = 0) {
        Run({.length = 30, .ice = {{{x, 4.05f}, 2, health, 0.7135f, std::move(frozen)}}}, heat);
        return The<IceCube>();
    }

    // Waits for either edge of the melt: true for its start and false for its end.
    void UntilMelting(bool melting) {
        Until([&] { return The<IceCube>().enableShrinking == melting; });
    }
    static bool Steaming() { return Ball().ballWaterParticle->IsPlaying(); }
};

TEST_F(IceTest, ABlockMeltsAtHalfSpeedAndNeverCostsMoreThanItsHealth) {
    const IceCube& ice = RunAtIce(2000, 500);
    EXPECT_EQ(ice.iceHealthText->text, "500");
    UntilMelting(true);
    EXPECT_EQ(Speed(), kSpeed / 2);
    EXPECT_TRUE(Steaming());
    EXPECT_LT(Heat(), 2000);
    EXPECT_TRUE(Ball().CanTakeGateBonus()) << "only a gate shuts the gates";
    const float cloudZ = ice.cloud->GetTransform().Position().z;

    Seconds(1);
    // About 1 of the 1.4 seconds has gone, so roughly five sevenths of the 500 is spent.
    EXPECT_EQ(ice.iceHealthText->text, "137");
    EXPECT_NEAR(ice.cloud->GetTransform().Position().z, cloudZ, 0.01f) << "the melting face stays at the ball";

    UntilMelting(false);
    EXPECT_EQ(Heat(), 1500);
    EXPECT_EQ(ice.iceHealthText->text, "0");
    EXPECT_FALSE(ice.iceCubeModel->Object().ActiveInHierarchy());
    EXPECT_FALSE(ice.cloud->ActiveInHierarchy());
    EXPECT_FALSE(Steaming());
    EXPECT_EQ(Speed(), kSpeed);

    Drag(1.75f);
    Drag(-1.75f);
    Seconds(0.5f);
    EXPECT_EQ(Heat(), 1500) << "a melted block charges nothing on a second touch";
    EXPECT_EQ(Speed(), kSpeed);
}

TEST_F(IceTest, TheMeltFreesTheCashAndBottlesThatItReaches) {
    RunAtIce(100, 50, {{PickupKind::Cash, {0.6f, 2}}, {PickupKind::Bottle, {0, 4}}, {PickupKind::Cash, {0, 6.5f}}}, 1);
    RunTo(3);
    EXPECT_EQ(Cash(), 0);
    RunTo(6);
    EXPECT_EQ(Cash(), 1) << "also what lies beside the ball's way";
    // By z 6 the melt has reached the first cash but not the bottle behind it, which is still
    // locked.
    EXPECT_TRUE(The<PetBaseHeatBottle>().cantBePickedUp);
    RunTo(20);
    EXPECT_EQ(Cash(), 2);
    EXPECT_TRUE(The<PetBaseHeatBottle>().IsMovingOnBelt());
}

TEST_F(IceTest, ABallThatGoesColdLeavesTheRestFrozen) {
    const IceCube& ice = RunAtIce(10, 50, {{PickupKind::Cash, {0, 4}}, {PickupKind::Bottle, {0, 5}}});
    // 10 heat against 50 health runs out with 40 left on the label. Full speed returns at that
    // moment, but the steam lasts until the ball has left the block.
    Until([] { return Heat() == 0; });
    EXPECT_EQ(Speed(), kSpeed);
    EXPECT_TRUE(Steaming());

    RunTo(25);
    EXPECT_FALSE(Steaming());
    EXPECT_EQ(ice.iceHealthText->text, "40");
    EXPECT_EQ(Cash(), 0);
    EXPECT_FALSE(The<PetBaseHeatBottle>().IsMovingOnBelt());
}

TEST_F(IceTest, AColdBallPassesWithoutEffect) {
    const IceCube& ice = RunAtIce(0, 50);
    // The check runs after each step, so a single frame of steam on the way would fail the test.
    game->afterStep = [] { EXPECT_FALSE(Steaming()); };
    RunTo(12);
    EXPECT_EQ(ice.iceCubeModel->LocalScale().z, 1);
}

TEST_F(IceTest, ABlockIsMetAcrossItsWholeWidthAndNoFurther) {
    // At x 1.75 the ball's near side lies between the two half-widths: 1.2 falls short of it,
    // while 1.3 reaches it and costs the block's health of 10.
    for (const auto& [width, heat] : {std::pair{2.4f, 100}, {2.6f, 90}}) {
        data.levels.clear();
        Run({.length = 20, .ice = {{{0, 4}, width, 10, 1}}}, 100);
        Drag(1.75f);
        RunTo(12);
        EXPECT_EQ(Heat(), heat) << width;
    }
}

TEST_F(IceTest, LeavingStopsTheMeltAndComingBackResumesIt) {
    const IceCube& ice = RunAtIce(100, 50);
    UntilMelting(true);
    Seconds(0.5f);
    Drag(1.75f);
    const float depth = ice.iceCubeModel->LocalScale().z;
    Drag(-1.75f);
    EXPECT_EQ(ice.iceCubeModel->LocalScale().z, depth);
    EXPECT_EQ(Speed(), kSpeed);
    EXPECT_FALSE(Steaming());

    RunTo(15);
    // The two spells of melting together cost exactly the 50 health, so coming back charges
    // nothing twice.
    EXPECT_EQ(Heat(), 50);
}

TEST_F(IceTest, OfTwoBlocksTheFirstToEndRestoresFullSpeed) {
    Run({.length = 30, .ice = {{{-1, 4.05f}, 2, 10, 1}, {{1, 4.05f}, 2, 10, 4}}}, 100);
    // The ball at x 0 touches both blocks. The second, with 4 against 1, is done within this half
    // second, and its end restores full speed although the first is still shrinking: the slowdown
    // is not counted per block.
    UntilMelting(true);
    Seconds(0.5f);
    EXPECT_TRUE(The<IceCube>().enableShrinking);
    EXPECT_EQ(Speed(), kSpeed);
}

}  // namespace
}  // namespace marlowfen
