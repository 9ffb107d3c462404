/*
 * Checks the pets from their hand-over to the ball up to the end of a level: how many stay, where
 * they ride, what they touch and how they melt the wall. The number bred follows from the base's
 * heat divided by the heat that a pet needs. The wall is probed point by point with `WallStands`.
 */
#include "gameplay/course/heat_gate.h"
#include "pet_base_fixture.h"

namespace marlowfen {
namespace {

using PetsTest = PetBaseFixture;

TEST_F(PetsTest, EightRideOnARingAndTheRestAreDestroyed) {
    Run(Base(100, 10));
    const std::size_t previews = Live<PetBall>().size();
    RunToShooting();
    // They are handed to a ball of no size.
    game->afterStep = [&] {
        // One sum per pet is enough, as an infinity or NaN in any component of either vector makes
        // the length non-finite.
        for (const PetBall* pet : Live<PetBall>())
            ASSERT_TRUE(std::isfinite(glm::length(PlaceOf(*pet) + ScaleOf(*pet))));
    };
    RunToHandOver();
    ExpectBallBackOnTheCourse();
    Drag(1);

    // 100 heat at 10 a pet breeds ten, two more than the ball keeps.
    ASSERT_EQ(Ball().PetBalls().size(), 8);
    EXPECT_EQ(Live<PetBall>().size(), previews + 8);
    for (const Ref<PetBall>& pet : Ball().PetBalls()) {
        EXPECT_EQ(ScaleOf(*pet), Vec3(1));
        EXPECT_NEAR(PlaceOf(*pet).y, 0, 1e-4f);
        EXPECT_NEAR(glm::distance(PlaceOf(*pet), PlaceOf(Ball())), 0.75f, 0.25f);
    }

    RunToDrain();
    for (std::size_t i = 0; i < Ball().PetBalls().size(); ++i) {
        EXPECT_TRUE(IsNear(PlaceOf(*Ball().PetBalls()[i]), Ball().babyBallPlaces[i]->Position())) << i;
    }
    Until(HeadlessGame::OnWinScreen);
    EXPECT_TRUE(Ball().PetBalls().empty());
    EXPECT_EQ(Live<PetBall>().size(), previews);
}

TEST_F(PetsTest, ASecondBaseTakesItsOwnBottlesAndAddsToTheFirstsPets) {
    // The bottle brings this base up to 100 too. That breeds five pets of heat 9, but beside the
    // first base's four just four more fit.
    SegmentData second = Base(100 - kHeatPerBottle, 20, 9, 18);
    second.pickups = {{PickupKind::Bottle, {0, 1}}};
    AddLevel({Base(100, 25, 5), second});
    Open();
    ClickStart();
    RunThroughBase();
    RunThroughBase();
    EXPECT_EQ(The<PetBaseHandler>(0).gatheredHeatText->text, "100");
    EXPECT_EQ(The<PetBaseHandler>(1).gatheredHeatText->text, "100");
    EXPECT_EQ(PetHeats(), (std::vector{5, 5, 5, 5, 9, 9, 9, 9}));
    ExpectBallBackOnTheCourse();
    RunToMainMenu();
}

TEST_F(PetsTest, APetCollectsCashButNeitherTorchesNorGates) {
    SegmentData segment = Base(100, 100);
    segment.pickups = {{PickupKind::Cash, {1.5f, 22}}, {PickupKind::Torch, {1.5f, 23}}, {PickupKind::Cash, {0.8f, 24}}};
    segment.heatGates = {{{1.5f, 28}, 10, {{3, 0.11f}}}};
    Run(segment);
    RunThroughBase();
    ExpectBallBackOnTheCourse();
    // One unit to the right of the ball, the pet meets what lies at x 1.5, while the bundle at 0.8
    // is in reach of both.
    Ball().PetBalls().at(0)->GetTransform().SetLocalPosition(kRight);

    RunTo(30);
    EXPECT_EQ(Cash(), 2) << "the bundle that both touch pays once";
    EXPECT_EQ(Heat(), 0);
    EXPECT_EQ(The<HeatGate>().currentGateValue, 10);
}

TEST_F(PetsTest, ABallOfAnySizeAndItsPetsMeltOneChannelEvenOnASlant) {
    for (const auto& [size, drift] : {std::pair{0.5f, 0.0f}, {1, 0.015f}, {1.3f, 0}, {2, 0}, {2, -0.015f}}) {
        SCOPED_TRACE(testing::Message() << "size " << size << ", drifting " << drift);
        SegmentData segment = Base(100, 10, 200);
        segment.scaleGates = {{{0, 28}, size}};
        data.levels.clear();
        Run(segment, 200);
        RunToDrain();
        while (PlaceOf(Ball()).y > -3.5f) Drag(2 * drift);

        for (const Ref<PetBall>& pet : Ball().PetBalls()) EXPECT_TRUE(IsNear(ScaleOf(*pet), Vec3(1)));
        // One channel has two edges, where the scan goes from wall to gap and back. A ridge left
        // between the ball and a pet would add two more.
        int edges = 0;
        bool solid = true;
        for (float x = -5; x < 5; x += 0.01f) {
            if (WallStands({x, -0.7f}) == solid) continue;
            solid = !solid;
            ++edges;
        }
        EXPECT_EQ(edges, 2);
    }
}

TEST_F(PetsTest, APetCarvesBesideTheBallUntilItsOwnHeatIsSpent) {
    // Each base breeds one pet. The 40 heat of the first is spent before the 60 of the second, and
    // both before the ball's 90.
    AddLevel({Base(100, 100, 40), Base(100, 100, 60)});
    Open();
    GiveHeat(90);
    ClickStart();
    RunToDrain();
    const Ref<PetBall> pet = Ball().PetBalls().at(0);
    Until([&] { return pet->IsDead(); });
    EXPECT_EQ(Heat(), 90 - 40);
    const Vec2 diedAt = PlaceOf(*pet->ballClipperComponent);

    Until([] { return Heat() == 0; });
    EXPECT_EQ(PetHeats(), (std::vector{0, 0})) << "the hotter pet drains on after the first has died";
    EXPECT_EQ(ScaleOf(*pet), Vec3(0));
    EXPECT_FALSE(pet->myCollider->IsLive());
    // The pet's channel ends where it died: open half a unit above, whole half a unit below, while
    // the ball has cut on at x 0.
    EXPECT_FALSE(WallStands(diedAt + Vec2(0, 0.5f)));
    EXPECT_TRUE(WallStands(diedAt - Vec2(0, 0.5f)));
    EXPECT_FALSE(WallStands({0, diedAt.y - 0.5f}));
}

}  // namespace
}  // namespace marlowfen
