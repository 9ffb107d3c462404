/*
 * Drives the gun of a pet base by drags and watches where it stands, which pen it selects and how
 * a pen turns heat into pets. Tests of the gun first wait until the ball is hidden, since it obeys
 * the finger from then until the ball returns. The last test needs no run, as it feeds a pen
 * directly.
 */
#include "pet_base_fixture.h"

namespace marlowfen {
namespace {

using GunTest = PetBaseFixture;

TEST_F(GunTest, ItFollowsTheFingerWithinTheLaneOnlyWhileItShoots) {
    Run(Base(100));
    Drag(0.5f);
    RunToShooting();
    const Vec3 start = PlaceOf(Gun());
    EXPECT_EQ(start.x, 0);
    // What a drag overshoots is forgotten: -9 stops at the lane's edge of -1.75, and 0.75 back
    // from there gives -1.
    for (const auto& [drag, x] : {std::pair{1.0f, 1.0f}, {-9, -1.75f}, {0.75f, -1}}) {
        Drag(drag);
        EXPECT_TRUE(IsNear(PlaceOf(Gun()), {x, start.y, start.z})) << drag;
    }
    RunToHandOver();
    Drag(1);
    EXPECT_NEAR(PlaceOf(Gun()).x, -1, 1e-4f);
}

TEST_F(GunTest, ItFillsThePenThatItAimsAt) {
    Run(Base(100, 25));
    RunToShooting();
    for (const std::size_t aim : {kMiddlePen, kRightPen, kLeftPen}) {
        Drag(PlaceOf(Pen(aim)).x - PlaceOf(Gun()).x);
        game->Step(29);
        for (const std::size_t pen : {kLeftPen, kMiddlePen, kRightPen}) {
            EXPECT_EQ(Pen(pen).fireParticle->IsPlaying(), pen == aim) << "pen " << pen << ", aim " << aim;
        }
    }
    RunToHandOver();
    // Each aim spends at least 29 heat where 25 make a pet, and the last pen gets at most 42, so
    // each breeds once, in the order of aiming.
    EXPECT_EQ(PetHeats(), (std::vector{2, 3, 1}));
}

TEST_F(GunTest, APenThatIsHiddenOrOutOfRangeLeavesTheOldTargetSelected) {
    Run(Base(100));
    RunToShooting();
    const auto expectTarget = [&](std::size_t pen) {
        game->Step(4);
        EXPECT_EQ(Gun().SelectedSpawner(), &Pen(pen));
    };
    Transform& pen = Pen(kRightPen).GetTransform();
    auto& obstacle = game->scene.AddObject("Obstacle").Add<BoxCollider>();
    // Two units ahead of the ray point and in line with the right pen, so that the ray meets it
    // first.
    obstacle.center = Vec3(pen.Position().x, Gun().rayPoint->Position().y, Gun().rayPoint->Position().z + 2);
    Drag(pen.Position().x);
    expectTarget(kMiddlePen);

    obstacle.SetEnabled(false);
    pen.Translate(kForward * PetBaseGun::kRange);
    expectTarget(kMiddlePen);

    pen.Translate(kForward * -PetBaseGun::kRange);
    expectTarget(kRightPen);
}

TEST_F(GunTest, APenShowsItsProgressAndLosesWhatOverfillsIt) {
    AddLevel({Base(0, 50)});
    Open();
    PetBaseBallSpawner& pen = Pen(kLeftPen);
    const std::size_t previews = Live<PetBall>().size();
    const Transform& preview = The<PetBall>(kLeftPen).GetTransform();
    // The label rounds the missing heat up: 1.5 of 50 leaves 48.5 and shows 49. The gift of 120
    // breeds just one more pet, and the 70 above the need is lost. `bred` is the total so far.
    for (const auto& [gift, text, progress, bred] :
         {std::tuple{1.5f, "49", 0.03f, 0}, {47.5f, "1", 0.98f, 0}, {1, "50", 0, 1}, {120, "50", 0, 2}}) {
        SCOPED_TRACE(gift);
        pen.GiveHeat(gift);
        EXPECT_EQ(pen.heatText->text, text);
        EXPECT_FLOAT_EQ(pen.filler->fillAmount, progress);
        EXPECT_TRUE(IsNear(preview.LocalScale(), Vec3(progress)));
        EXPECT_EQ(Live<PetBall>().size(), previews + bred);
    }
    Seconds(0.3f);
    EXPECT_TRUE(IsNear(PlaceOf(*Live<PetBall>().back()), Handler().ballPos->Position(), 1));
}

}  // namespace
}  // namespace marlowfen
