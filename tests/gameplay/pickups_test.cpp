/*
 * Checks that a torch and a piece of cash pay once, however often the ball touches them. The
 * course is halted with the ball on the pickup, so that leaving and returning makes a real second
 * contact.
 */
#include "gameplay/course/ball_heat_pickup.h"
#include "gameplay/course/money_pickup.h"
#include "support/game_fixture.h"

namespace marlowfen {
namespace {

class PickupsTest : public GameFixture {
protected:
    /// Stops the course with the ball at `z`, and takes the ball aside and back again.
    void TouchTwice(float z) {
        RunTo(z);
        // True means stop. If the course kept moving, the pickup would be gone before the ball
        // came back.
        GameplayManager::instance->ToggleLevelMoving(true);
        Drag(1.75f);
        Drag(-1.75f);
        game->Step();
    }
};

TEST_F(PickupsTest, ATorchWarmsOnceGoesOutAndShutsNoGate) {
    Run({.length = 10, .pickups = {{PickupKind::Torch, {0, 4}}}});
    EXPECT_TRUE(The<BallHeatPickup>().myParticle->IsPlaying());
    TouchTwice(4);
    EXPECT_EQ(Heat(), kHeatPerTorch);
    EXPECT_FALSE(The<BallHeatPickup>().myParticle->IsPlaying());
    EXPECT_TRUE(Ball().CanTakeGateBonus());
}

TEST_F(PickupsTest, CashPaysOnceTimesTheIncomeAndThenGoes) {
    Store("currentIncomeLevel", 1);
    Run({.length = 10, .pickups = {{PickupKind::Cash, {0, 4}}}});
    auto& cash = The<MoneyPickup>();
    TouchTwice(4);
    // Cash of 1 times the 1.5 of income level 1. The direct AutoPick that follows must add nothing
    // to it.
    EXPECT_EQ(Cash(), 1.5f);
    cash.AutoPick();
    EXPECT_EQ(Cash(), 1.5f);
    EXPECT_EQ(Ball().currentMoneyInGameplay, 1.5f);

    Seconds(0.3f);
    EXPECT_EQ(cash.cashObject->GetTransform().LocalScale(), Vec3(0));
    EXPECT_TRUE(cash.IsLive()) << "its burst is still showing";
    Seconds(0.7f);
    EXPECT_FALSE(cash.IsLive());
}

}  // namespace
}  // namespace marlowfen
