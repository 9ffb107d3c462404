/*
 * Exercises the pools that lend out coins and torches, whose objects are the children of each
 * manager. An object is handed out, flies or is thrown, and becomes available again afterwards; a
 * pool adds objects when too few are free. The coin flight and the throw return a Task, which
 * tells when they have ended.
 */
#include "gameplay/course/ball_heat_pickup.h"
#include "gameplay/pools/coin_particle_manager.h"
#include "gameplay/pools/value_pick_up_manager.h"
#include "support/game_fixture.h"

namespace marlowfen {
namespace {

class PoolsTest : public GameFixture {
protected:
    PoolsTest() { Open(); }

    static CoinParticleManager& Coins() { return *CoinParticleManager::instance; }
    static ValuePickUpManager& Torches() { return *ValuePickUpManager::instance; }
    static const std::vector<Transform*>& PoolOf(const Component& manager) { return manager.GetTransform().Children(); }

    Transform& Spot(Vec3 position) {
        Transform& spot = game->scene.AddObject("Spot").GetTransform();
        spot.SetPosition(position);
        return spot;
    }
};

TEST_F(PoolsTest, CoinsAreHandedOutInOrderAndThePoolGrowsOnlyWhenItMust) {
    EXPECT_TRUE(Coins().GiveCoins(-1).empty());
    Coins().GiveCoins(3);
    EXPECT_EQ(PoolOf(Coins()).size(), 50);

    // Three of the 50 coins are out, leaving 47 for a request of 49, so the pool grows by 2 to 52.
    // Position i + 3 shows that the free coins come first and in child order.
    const std::vector<Ref<SceneObject>> coins = Coins().GiveCoins(49);
    ASSERT_EQ(coins.size(), 49);
    ASSERT_EQ(PoolOf(Coins()).size(), 52);
    for (std::size_t i = 0; i < coins.size(); ++i) {
        EXPECT_EQ(&coins[i]->GetTransform(), PoolOf(Coins())[i + 3]);
        EXPECT_TRUE(coins[i]->ActiveInHierarchy());
    }
}

TEST_F(PoolsTest, ACoinFollowsTheCashBarPaysOnTheWayAndCanBeUsedAgain) {
    const Ref<SceneObject> coin = Coins().GiveCoins(1).at(0);
    const Task flight = Coins().MoveCoinToCoinBar(coin, 4);
    EXPECT_EQ(Until([] { return Cash() == 4; }), 15);
    EXPECT_GT(coin->GetTransform().LocalScale().x, 0.5f);

    // The bar is moved in mid-flight, after the payment. The coin must land where the bar is now
    // and not where it was at the start.
    Ui().cashBar->anchoredPosition.x += 200;
    EXPECT_NEAR(Until([&] { return flight.Done(); }), 15, 1);
    EXPECT_TRUE(IsNear(coin->GetTransform().Position(), Ui().CoinBarWorldPosition(), 0.01f));
    EXPECT_EQ(game->scene.Tweens().Count(), 0);

    // The landed coin is the first free one again, and its size is back to 1 after shrinking on
    // the way.
    EXPECT_EQ(Coins().GiveCoins(1).at(0).Get(), coin.Get());
    EXPECT_EQ(coin->GetTransform().LocalScale(), Vec3(1));
}

TEST_F(PoolsTest, TorchesAreThrownAllAtOnceAndLandAroundTheSpot) {
    EXPECT_EQ(PoolOf(Torches()).size(), 20);
    EXPECT_TRUE(Live<BallHeatPickup>().empty());

    // The spot is at z -9, away from the ball, so the landed torches are not picked up and heat
    // stays 0. A request of 25 makes the pool of 20 grow by 5.
    EXPECT_TRUE(Torches().SpawnPickUps(Spot({1, 3, -9}), 25).Done());
    Seconds(0.5f);
    EXPECT_EQ(PoolOf(Torches()).size(), 25);
    EXPECT_EQ(Live<BallHeatPickup>().size(), 25);
    for (const BallHeatPickup* torch : Live<BallHeatPickup>()) EXPECT_TRUE(IsNear(PlaceOf(*torch), {1, 0, -9}, 1));
    EXPECT_EQ(Heat(), 0);

    Torches().DisableAllPickupsOnEndOfTheLevel();
    EXPECT_TRUE(Live<BallHeatPickup>().empty());
}

TEST_F(PoolsTest, AReusedTorchStaysTakenButTheAutomaticPickAlwaysPays) {
    Transform& spot = Spot({0, 0, -9});
    for (const int round : {1, 2}) {
        // With true the torches pick themselves, which pays 3 torches' heat a round even when the
        // torches were used before.
        const Task throwing = Torches().SpawnPickUps(spot, 3, true);
        EXPECT_EQ(Until([&] { return throwing.Done(); }), 6);
        Seconds(0.5f);
        // Puts a torch right on the ball. It already counts as taken, so this contact must add
        // nothing to the round's total.
        The<BallHeatPickup>().GetTransform().SetPosition(PlaceOf(Ball()));
        game->Step();
        EXPECT_EQ(Heat(), round * 3 * kHeatPerTorch);
        Torches().DisableAllPickupsOnEndOfTheLevel();
    }
}

}  // namespace
}  // namespace marlowfen
