/*
 * Covers the transfer in which the ball disappears and the gun spends the base's heat tick by tick
 * until the ball returns. `RunToShooting` stops in the frame of the first tick, so `RunToHandOver`
 * counts that one and returns the full length. Some tests disturb the transfer with late heat,
 * hidden pens or an error, and it has to end all the same.
 */
#include "pet_base_fixture.h"

namespace marlowfen {
namespace {

using TransferTest = PetBaseFixture;

TEST_F(TransferTest, TheGunTakesTheBallsPlaceAndTheBallComesBackAtItsNormalSize) {
    SegmentData segment = Base(100, 50, 2, 10);
    segment.scaleGates = {{{0, 3}, 2}};
    Run(segment, 33);
    EXPECT_EQ(Handler().gatheredHeatText->text, "100");
    RunToShooting();
    const Vec3 gunAt = PlaceOf(Gun());

    game->Step(29);
    EXPECT_EQ(ScaleOf(Ball()), Vec3(0));
    EXPECT_EQ(Speed(), kSpeed / 2);
    EXPECT_TRUE(SeenThrough(Ball().petBaseCamera));
    EXPECT_EQ(Handler().purpleWall->GetTransform().Position().y, -2);
    EXPECT_EQ(PlaceOf(Gun()), gunAt) << "the gun stands still while the course moves on";
    EXPECT_TRUE(Gun().fireParticle->IsPlaying());
    // 30 of 100 is gone: one in the frame that hid the ball and 29 in the steps since.
    EXPECT_EQ(Gun().heatText->text, "70");
    EXPECT_EQ(ScaleOf(*Gun().heatText), Vec3(1)) << "the gauge shows";

    RunToHandOver();
    ExpectBallBackOnTheCourse();
    EXPECT_LT(PlaceOf(Gun()).z, gunAt.z - 1) << "it leaves with the course";
    EXPECT_EQ(PetHeats(), (std::vector{2, 2}));
    EXPECT_EQ(Heat(), 33);
}

TEST_F(TransferTest, ItTakesAHundredTicksOrOneMoreForARemainder) {
    // A tick spends a hundredth of the starting heat. For 333 that is 3.33, so a 101st tick brings
    // the sum to 336.33 and the gauge to -3.
    for (const auto& [heat, ticks, lastText] :
         {std::tuple{100, 100, "0"}, {1, 101, "0"}, {333, 101, "-3"}, {0, 1, "0"}}) {
        SCOPED_TRACE(heat);
        data.levels.clear();
        Run(Base(heat));
        RunToShooting();
        EXPECT_EQ(RunToHandOver(), ticks);
        EXPECT_EQ(Gun().heatText->text, lastText);
        ExpectBallBackOnTheCourse();
    }
}

TEST_F(TransferTest, LateHeatMakesItLonger) {
    Run(Base(100));
    RunToShooting();
    game->Step(49);
    Handler().AddHeat(20);
    EXPECT_EQ(Handler().gatheredHeatText->text, "70");
    // Of 120 heat 50 is spent, which leaves 70 ticks, plus the one in this frame.
    EXPECT_EQ(RunToHandOver(), 71);
}

TEST_F(TransferTest, LateHeatCannotHoldUpATransferOfNothing) {
    Run(Base(0));
    RunToShooting();
    // A hundredth of no heat is nothing, so at that rate the 20 would never run out, and the end
    // must not wait for it.
    Handler().AddHeat(20);
    EXPECT_EQ(RunToHandOver(), 1);
}

TEST_F(TransferTest, WithNoPenInSightTheHeatIsSpentAllTheSame) {
    Run(Base(100));
    for (const PetBaseBallSpawner* pen : Live<PetBaseBallSpawner>()) pen->Object().SetActive(false);
    RunToShooting();
    EXPECT_EQ(RunToHandOver(), 100);
    ExpectBallBackOnTheCourse();
    EXPECT_TRUE(PetHeats().empty());
}

TEST_F(TransferTest, AnErrorStillGivesTheBallBack) {
    Run(Base(100));
    Pen(kMiddlePen).myBase = {};
    expectedErrors = 1;
    RunThroughBase();
    ExpectBallBackOnTheCourse();
}

}  // namespace
}  // namespace marlowfen
