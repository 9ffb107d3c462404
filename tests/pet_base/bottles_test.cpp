/*
 * Follows heat bottles from their pickup over the belt into the collector of a pet base. One test
 * counts what arrives and what is bred from it. The other ends the level with a bottle still
 * riding and checks that nothing of it reaches the next.
 */
#include "pet_base/pet_base_heat_bottle.h"
#include "pet_base_fixture.h"

namespace marlowfen {
namespace {

using BottlesTest = PetBaseFixture;

TEST_F(BottlesTest, ABottleJumpsToTheBeltAndRidesToTheCollector) {
    SegmentData segment = Base(60, 50, 2, 24);
    segment.pickups = {{PickupKind::Bottle, {0, 3}}, {PickupKind::Bottle, {0, 4}}, {PickupKind::Bottle, {1.75f, 5}}};
    Run(segment);
    const Ref<PetBaseHeatBottle> bottle = The<PetBaseHeatBottle>();
    Until([&] { return !bottle->myCollider->IsLive(); });
    EXPECT_NEAR(Until([&] { return bottle->IsMovingOnBelt(); }), 45, 1);
    EXPECT_TRUE(IsNear(PlaceOf(*bottle), {-3.7f, 0.4f, 6}));
    // Picking a bottle that already rides must not restart its jump: 0.2 seconds later it is just
    // one unit further, from z 6 to 7.
    bottle->AutoPick();
    Seconds(0.2f);
    EXPECT_TRUE(IsNear(PlaceOf(*bottle), {-3.7f, 0.4f, 7}));

    RunTo(22);
    // The base's own 60 and two bottles of 20 make 100, which at 50 a pet breeds the two counted
    // below.
    EXPECT_EQ(Handler().gatheredHeatText->text, "100");
    EXPECT_EQ(Live<PetBaseHeatBottle>().size(), 1) << "only the one that the ball missed is left";
    RunThroughBase();
    EXPECT_EQ(PetHeats().size(), 2);
}

TEST_F(BottlesTest, OneThatMeetsNoCollectorGoesWithItsCourseAndFeedsNoLaterRun) {
    AddLevel({{.length = 5, .pickups = {{PickupKind::Bottle, {0, 3}}}}});
    AddLevel({Base(60)});
    Open();
    ClickStart();
    Until(HeadlessGame::OnWinScreen);
    const Ref<PetBaseHeatBottle> bottle = The<PetBaseHeatBottle>();
    EXPECT_TRUE(bottle->IsMovingOnBelt());
    // So long that it touches the next collector wherever that appears.
    bottle->myCollider->size.z = 1000;

    RunToMainMenu();
    Seconds(0.5f);
    EXPECT_FALSE(bottle);
    EXPECT_EQ(Handler().GatheredHeat(), 60);
    EXPECT_EQ(game->scene.Tasks().Count(), 0);
}

}  // namespace
}  // namespace marlowfen
