/*
 * Checks the layout and the touch handling of the menu and the win screen through simulated
 * fingers. Screen points are in pixels, while heights of panel parts are in canvas units measured
 * from the centre, and CanvasScale converts between them. Some tests press two buttons, or one
 * button twice, within the same frame, to prove that a run, a level end or a purchase happens
 * once.
 */
#include <algorithm>

#include "support/game_fixture.h"

namespace marlowfen {
namespace {

class ScreensTest : public GameFixture {
protected:
    /// Both fingers go down in one frame, and up in the next.
    void ClickTogether(const Button& first, const Button& second) {
        Fingers& fingers = game->scene.GetFingers();
        fingers.Press(7, game->PixelOf(first));
        fingers.Press(8, game->PixelOf(second));
        fingers.Release(7, game->PixelOf(first));
        fingers.Release(8, game->PixelOf(second));
        // The four finger events above are queued before a frame runs; these two steps play them.
        game->Step(2);
    }

    /// The highest canvas y of any button, picture or text at or under `root`.
    static float TopOf(const Transform& root) {
        const SceneObject& object = root.Object();
        const auto at = [&](float y) { return root.WorldPose().ToOuter(kUp * y).y; };
        // The lowest float lets objects that draw nothing drop out of the maximum. Hidden objects
        // still count, as nothing here asks whether they are active.
        float top = std::numeric_limits<float>::lowest();
        if (const auto* button = object.Find<Button>()) top = at(button->size.y / 2);
        if (const auto* text = object.Find<Text>()) top = std::max(top, at(text->style.size));
        if (const auto* image = object.Find<Image>()) {
            for (const Vec3 point : image->sprite->positions) top = std::max(top, at(point.y));
        }
        for (const Transform* child : root.Children()) top = std::max(top, TopOf(*child));
        return top;
    }
};

TEST_F(ScreensTest, OnAnyScreenOneThumbReachesBothLargeButtonsAndThePanelLeavesForTheRun) {
    for (const Vec2 screen : {Vec2(540, 1260), Vec2(1080, 1920), Vec2(768, 1024)}) {
        SCOPED_TRACE(screen.y);
        host.screenSize = screen;
        Open();
        // Half the width and 0.35 of the height: on 1080 by 1920 that is (540, 672). The same
        // point must hit the start button and later the finish button.
        const Vec2 thumb = screen * Vec2(0.5f, 1 - 0.65f);
        const float bottomEdge = -screen.y / 2 / CanvasScale(screen);
        const Transform& panel = Ui().buttonParent->GetTransform();
        const float shownTop = TopOf(panel);
        EXPECT_GT(shownTop, bottomEdge);
        EXPECT_EQ(Button::At(game->scene, thumb), Ui().startGameButton.Get());

        ClickStart();
        Seconds(0.2f);
        // Even the highest part of the panel must be below the screen, so no strip of it stays
        // visible during the run.
        EXPECT_LT(TopOf(panel), bottomEdge);
        EXPECT_EQ(Button::At(game->scene, thumb), nullptr);

        Until(HeadlessGame::OnWinScreen);
        EXPECT_EQ(Button::At(game->scene, thumb), Ui().finishGameButton.Get());
        RunToMainMenu();
        Seconds(0.2f);
        EXPECT_FALSE(Ui().winScreenCanvas->ActiveInHierarchy());
        EXPECT_NEAR(TopOf(panel), shownTop, 20);
    }
}

TEST_F(ScreensTest, TwoFingersStartOneRunAndEndOne) {
    // With three levels, ending the run twice would lead to level 2. With two it would wrap round
    // to 0.
    for (int i = 0; i < 3; ++i) AddLevel();
    Open();
    ClickTogether(*Ui().startGameButton, *Ui().startGameButton);
    Drag(0.5f);
    EXPECT_NEAR(PlaceOf(Ball()).x, 0.5f, 1e-4f) << "a second run would steer as well";

    Until(HeadlessGame::OnWinScreen);
    ClickTogether(*Ui().finishGameButton, *Ui().finishGameButton);
    Seconds(1);
    EXPECT_TRUE(HeadlessGame::InMainMenu());
    EXPECT_EQ(GameplayManager::CurrentLevelToPlay(), 1);
}

TEST_F(ScreensTest, TwoFingersCannotSpendTheSameCashTwice) {
    for (const bool sameButton : {true, false}) {
        SCOPED_TRACE(sameButton);
        Store("currentCash", 15.0f);
        // The save outlives Open, so the heat level bought in the first pass has to be cleared.
        // The income level needs no reset, as that pass does not touch its card.
        Store("currentHeatLevel", 0);
        Open();
        const Button& heat = *Ui().evolveUpgradeButton->myButton;
        ClickTogether(heat, sameButton ? heat : *Ui().incomeUpgradeButton->myButton);
        // 15 covers one price of 10 but not two, so exactly one sale may go through, whichever
        // buttons are pressed.
        EXPECT_EQ(Cash(), 5);
        EXPECT_EQ(StatsManager::CurrentHeatUpgradeLevel() + StatsManager::CurrentIncomeUpgradeLevel(), 1);
    }
}

}  // namespace
}  // namespace marlowfen
