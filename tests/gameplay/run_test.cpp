/*
 * Plays whole runs from the main menu over the road, the wall and the win screen and back to the
 * menu. Levels are added to the data before Open builds the game, and a later Open acts as a
 * restart that has just the save to go by. The tests compare what should survive a run or a
 * restart, such as cash, upgrades, record and next level, with what should be reset, such as the
 * course, the camera, and the ball's place and size.
 */
#include "support/game_fixture.h"

namespace marlowfen {
namespace {

using RunTest = GameFixture;

TEST_F(RunTest, TheWholeRoadIsPlayedWithFingersAndIsAllThereAfterARestart) {
    SegmentData gates{.length = 30,
                      .heatGates = {{{-1.2f, 5}, -50}, {{1.2f, 5}, 40}, {{1.2f, 22}, -2, {{5, 0.2f}}}},
                      .pickups = {{PickupKind::Torch, {1.2f, 9}}, {PickupKind::Torch, {-1.2f, 11}}}};
    SegmentData riches{.length = 30, .scaleGates = {{{-1.2f, 5}, 2}}};
    // 21 pieces of cash from z 7 to z 27 all lie in the left lane, behind the gate that doubles
    // the ball.
    for (float z = 7; riches.pickups.size() < 21; z += 1) riches.pickups.push_back({PickupKind::Cash, {-1.2f, z}});
    AddLevel({gates, riches});
    AddLevel();
    Open();
    EXPECT_TRUE(SeenThrough(Ball().mainMenuCamera));

    ClickStart();
    // The right lane takes the +40 gate, one torch and the raised -2 gate, and avoids the -50 and
    // the other torch.
    Drag(1.2f);
    RunTo(25);
    EXPECT_TRUE(SeenThrough(Ball().gameplayCamera));
    EXPECT_EQ(Heat(), 40 + kHeatPerTorch + (-2 + 2 * 4)) << "two steps on the area, each a tenth of the heat";
    // From x 1.2 to -1.2, in time for the second segment's scale gate and cash.
    Drag(-2.4f);

    RunToDrain();
    EXPECT_TRUE(SeenThrough(Ball().finishCamera));
    EXPECT_TRUE(IsNear(PlaceOf(Ball()), Finish().ballStartingPoint->Position()));
    Until(HeadlessGame::OnWinScreen);
    const float record = StatsManager::instance->BestHeight();
    // 53 points of heat make 53 ticks of two frames, each frame sinking by kFrame * kSinkSpeed.
    EXPECT_NEAR(record, -53 * 2 * kFrame * kSinkSpeed, 0.05f);
    EXPECT_FALSE(WallStands({0.8f, -1})) << "a ball of twice the size melts twice as wide";
    EXPECT_TRUE(WallStands({1.2f, -1}));
    EXPECT_TRUE(WallStands({0, record - 0.2f}));
    EXPECT_EQ(Ui().winScreenCashBar->text, "21");

    RunToMainMenu();
    // Gives the button panel time to come back before it is clicked.
    Seconds(0.3f);
    game->Click(*Ui().evolveUpgradeButton->myButton);
    game->Click(*Ui().incomeUpgradeButton->myButton);

    // Builds the game anew from the save. Two upgrades at 10 each leave 1 of the 21 cash.
    Open();
    EXPECT_EQ(GameplayManager::CurrentLevelToPlay(), 1);
    EXPECT_EQ(CurrencyManager::instance->cashText->text, "$1");
    EXPECT_EQ(Heat(), kHeatPerLevel);
    EXPECT_EQ(StatsManager::instance->GiveCurrentIncomeMultiply(), 1.5f);
    EXPECT_EQ(StatsManager::instance->BestHeight(), record);
    EXPECT_EQ(Finish().bestHeightText->text, "-1.72ft");
}

TEST_F(RunTest, AFreshGameWaitsInTheMenuWithItsSegmentsEndToEndAndWritesNothing) {
    AddLevel({{.length = 10}, {.length = 0}, {.length = 20}});
    Open();
    Drag(1);
    Seconds(1);

    std::vector<float> starts;
    for (const LevelSegment* segment : Live<LevelSegment>()) starts.push_back(PlaceOf(*segment).z);
    // Three segments give four starts, as the level's closing segment follows at 10 + 0 + 20 = 30.
    // The empty segment shares its start with the next one.
    EXPECT_EQ(starts, (std::vector<float>{0, 10, 10, 30}));
    EXPECT_EQ(PlaceOf(Ball()), Vec3(0));
    EXPECT_EQ(CurrencyManager::instance->cashText->text, "$0");
    EXPECT_EQ(game->scene.host.targetFrameRate, 60);
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
}

TEST_F(RunTest, TheCourseAndTheConveyorMoveUnlessPausedOrPushedBack) {
    Run();
    GameplayManager& gameplay = *GameplayManager::instance;
    // Measures changes over one second rather than totals, so the calls can follow one another
    // while the state set by earlier ones stays in force.
    const auto expectInASecond = [&](float course, float conveyor) {
        const Vec2 before{Travelled(), gameplay.transportLineMaterial->textureOffset.y};
        Seconds(1);
        EXPECT_NEAR(Travelled() - before.x, course, 1e-3f);
        EXPECT_NEAR(gameplay.transportLineMaterial->textureOffset.y - before.y, conveyor, 1e-3f);
    };
    expectInASecond(kSpeed, -kSpeed / 2);
    gameplay.ToggleLevelMoving(true);
    expectInASecond(0, 0);
    gameplay.ToggleLevelMoving(false);
    gameplay.MovePlayerBack().Forget();
    // The push moves the course back by 1 in all, while the conveyor texture keeps scrolling
    // forward.
    expectInASecond(-1, -kSpeed / 2);

    StatsManager::instance->ManipulateLevelSpeed(true);
    // The second call must not halve again: the speed is kSpeed / 2 and not a quarter, and a
    // single false restores it.
    StatsManager::instance->ManipulateLevelSpeed(true);
    expectInASecond(kSpeed / 2, -kSpeed / 4);
    StatsManager::instance->ManipulateLevelSpeed(false);
    expectInASecond(kSpeed, -kSpeed / 2);

    Until([] { return !Ball().canShoot; });
    expectInASecond(0, 0);
}

TEST_F(RunTest, EachRunLeavesAFreshCourseAndTheFirstLevelFollowsTheLast) {
    AddLevel({{.length = 12, .scaleGates = {{{0, 4}, 2}}, .pickups = {{PickupKind::Cash, {0, 7}}}}});
    AddLevel();
    Store("currentHeatLevel", 1);
    Open();
    // Lets the menu settle before the label's place and the object count are noted as the
    // reference.
    Seconds(0.4f);
    const Vec3 labelPlace = Ball().heatUi->LocalPosition();
    const std::size_t objects = game->scene.ObjectCount();

    // The first level holds one cash and the second none, so "0" also shows that the earnings
    // start afresh with each run.
    for (const auto& [earned, next] : {std::pair{"1", 1}, {"0", 0}}) {
        ClickStart();
        Drag(0.5f);
        EXPECT_NEAR(PlaceOf(Ball()).x, 0.5f, 1e-4f) << "steering is halved only on the wall";
        RunToMainMenu();
        EXPECT_EQ(Heat(), kHeatPerLevel);
        EXPECT_EQ(Ball().ballHeatText->text, std::to_string(kHeatPerLevel));
        EXPECT_EQ(Ui().winScreenCashBar->text, earned);
        EXPECT_EQ(Stored<int>("currentLevelToPlay"), next);
        EXPECT_EQ(Live<LevelSegment>().size(), data.levels[next].segments.size());
        EXPECT_EQ(Travelled(), 0);
        EXPECT_EQ(GameplayManager::instance->transportLineMaterial->textureOffset, Vec2(0));
        EXPECT_EQ(PlaceOf(Ball()), Vec3(0));
        EXPECT_EQ(ScaleOf(Ball()), Vec3(1));
        EXPECT_TRUE(SeenThrough(Ball().mainMenuCamera));
        Seconds(0.4f);
        EXPECT_EQ(Ball().heatUi->LocalPosition(), labelPlace);
    }
    // Both counts are taken with the first level loaded, so they are comparable, and anything a
    // run left behind would raise the second.
    EXPECT_EQ(game->scene.ObjectCount(), objects);
}

TEST_F(RunTest, AStoredLevelOutsideTheListCountsAsTheFirst) {
    AddLevel();
    AddLevel({{.length = 5}});
    // With two levels, 2 is the first index past the end. The first level has one live segment and
    // the second has two, so the count tells which was built.
    for (const int stored : {-1, 2, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(stored);
        Store("currentLevelToPlay", stored);
        Open();
        EXPECT_EQ(Live<LevelSegment>().size(), 1);
        ClickStart();
        RunToMainMenu();
        EXPECT_EQ(Stored<int>("currentLevelToPlay"), 1);
    }
}

TEST_F(RunTest, AFailedRunIsReportedAndTheSameLevelCanBePlayedAgain) {
    AddLevel({{.length = 5}});
    AddLevel();
    Open();
    // A negative interval makes the finish fail at the wall, which is the single error expected
    // here.
    Finish().dmgInterval = -1;
    expectedErrors = 1;
    ClickStart();
    Until(HeadlessGame::InMainMenu);
    // Steering must be off after the failure, or the ball would leave the middle.
    Drag(1);
    Seconds(1);

    EXPECT_EQ(GameplayManager::CurrentLevelToPlay(), 0);
    EXPECT_EQ(Travelled(), 0);
    EXPECT_EQ(PlaceOf(Ball()), Vec3(0));
    EXPECT_FALSE(Ball().ballClipperComponent->IsLive());
    EXPECT_FALSE(Ball().ballFinalWallParticle->IsPlaying());

    ClickStart();
    RunToMainMenu();
    EXPECT_EQ(GameplayManager::CurrentLevelToPlay(), 1);
}

}  // namespace
}  // namespace marlowfen
