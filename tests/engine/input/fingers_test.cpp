/*
 * Feeds presses, moves and releases to the scene's fingers and checks the phases they show and the
 * presses, releases and clicks that buttons get. Input is only queued by the calls and takes
 * effect in the next frame, so tests step frames between giving input and looking. Probes write
 * what reaches a button into one shared log, whose order is part of what is compared.
 */
#include "engine/input/widget.h"
#include "engine/probe.h"

namespace marlowfen {
namespace {

// The buttons from AddButton lie under this point. The corner is clear of them.
constexpr Vec2 kMiddle{270, 480};
constexpr Vec2 kCorner{5, 5};

// Writes to the Probe on the same object, which must therefore be added first.
class PressProbe : public Component, public PointerHandler {
    void OnPointerPress() override { Object().Get<Probe>().Note("press"); }
    void OnPointerRelease() override { Object().Get<Probe>().Note("release"); }
};

class FingersTest : public ProbeFixture {
protected:
    Button& AddButton(const std::string& name) {
        Probe& probe = AddProbe(name);
        probe.SetEnabled(false);
        probe.Object().Add<PressProbe>();
        auto& button = probe.Object().Add<Button>();
        button.size = Vec2(200);
        button.onClick.Subscribe(probe, [&probe] { probe.Note("click"); });
        // Cleared last, so that a test sees nothing of the set-up.
        log.clear();
        return button;
    }

    Log Drag(Vec2 from, Vec2 to) {
        log.clear();
        fingers.Press(0, from);
        fingers.Release(0, to);
        // Press and release arrive together but show one frame apart, so it takes two frames to
        // see both.
        Frames(2);
        return log;
    }

    Fingers& fingers = scene.GetFingers();
};

TEST_F(FingersTest, AFingerShowsEachPhaseAndSumsTheMovesOfAFrame) {
    std::vector<std::pair<TouchPhase, float>> seen;
    fingers.onUpdate.Subscribe(scene, [&](const Finger& each) { seen.emplace_back(each.phase, each.screenDelta.x); });
    // Finger 9 was never pressed, so its move must leave no trace.
    fingers.Move(9, kMiddle);
    fingers.Press(1, {10, 0});
    Frames();
    // From 10 to 15 and on to 22 makes one move of 12. The frame after it shows the finger at
    // rest, and the release at 20 adds -2.
    fingers.Move(1, {15, 0});
    fingers.Move(1, {22, 0});
    Frames(2);
    fingers.Release(1, {20, 0});
    Frames(2);

    using enum TouchPhase;
    EXPECT_EQ(seen, (decltype(seen){{Began, 0}, {Moved, 12}, {Stationary, 0}, {Ended, -2}}));
    EXPECT_EQ(fingers.Count(), 0);
}

TEST_F(FingersTest, ATapWithinOneFrameShowsItsBeginningAndThenItsEnd) {
    AddButton("a");
    fingers.Press(0, kCorner);
    fingers.Press(1, kMiddle);
    fingers.Release(1, kMiddle);
    EXPECT_EQ(NextFrame(), Log{"a press"});
    EXPECT_FALSE(fingers.At(0).startedOverInterface);
    EXPECT_TRUE(fingers.At(1).startedOverInterface);
    EXPECT_EQ(fingers.At(1).phase, TouchPhase::Began);
    EXPECT_EQ(NextFrame(), (Log{"a release", "a click"}));
}

TEST_F(FingersTest, AClickNeedsPressAndReleaseOnTheUppermostLiveInteractableButton) {
    AddButton("under");
    Button& over = AddButton("over");
    EXPECT_EQ(Drag(kMiddle, kMiddle), (Log{"over press", "over release", "over click"}));
    EXPECT_EQ(Drag(kMiddle, kCorner), (Log{"over press", "over release"}));
    EXPECT_EQ(Drag(kCorner, kMiddle), Log{});
    // A button that is not interactable still covers the one below and gets the press and release.
    // Only an inactive one lets them through.
    over.interactable = false;
    EXPECT_EQ(Drag(kMiddle, kMiddle), (Log{"over press", "over release"}));
    over.Object().SetActive(false);
    EXPECT_EQ(Drag(kMiddle, kMiddle), (Log{"under press", "under release", "under click"}));
}

TEST_F(FingersTest, TwoFingersCannotClickAButtonThatTheFirstClickShuts) {
    const std::vector<std::function<void(Button&)>> ways{
        [](Button& button) { button.interactable = false; },
        [](Button& button) { button.Object().SetActive(false); },
    };
    for (const auto& shut : ways) {
        Button& button = AddButton("buy");
        button.onClick.Subscribe(button, [&] { shut(button); });
        // Both fingers lift in the same frame, so the second release is handled when the first
        // click has already shut the button.
        for (const FingerId id : {0, 1}) fingers.Press(id, kMiddle);
        Frames();
        for (const FingerId id : {0, 1}) fingers.Release(id, kMiddle);
        EXPECT_THAT(NextFrame(), testing::Contains("buy click").Times(1));
    }
}

TEST_F(FingersTest, ACancelledOrLostFingerReleasesWithoutAClick) {
    Button& button = AddButton("a");
    fingers.Press(0, kMiddle);
    Frames();
    // Pressing a finger that is already down ends the old touch without a click before the new one
    // begins.
    fingers.Press(0, kMiddle);
    EXPECT_EQ(NextFrame(), (Log{"a release", "a press"}));
    fingers.CancelAll();
    EXPECT_EQ(NextFrame(), Log{"a release"});

    // The button is gone before the release, so neither release nor click follows.
    button.Object().Get<Probe>().on["press"] = [&] { button.Object().Destroy(); };
    EXPECT_EQ(Drag(kMiddle, kMiddle), Log{"a press"});
}

Task AwaitClick(Button& button) {
    co_await button.NextClick();
}

TEST_F(FingersTest, OnlyALaterClickEndsTheWaitForOne) {
    Button& button = AddButton("a");
    // This click comes before the wait and must not satisfy it.
    Drag(kMiddle, kMiddle);
    const Task task = AwaitClick(button);
    Frames();
    EXPECT_FALSE(task.Done());
    Drag(kMiddle, kMiddle);
    EXPECT_TRUE(task.Done());
}

TEST_F(FingersTest, AnAnchoredButtonKeepsToItsCornerOnAnyScreen) {
    Button& button = AddButton("a");
    auto& widget = button.Object().Add<Widget>();
    widget.anchor = {0.5f, 0.5f};
    widget.anchoredPosition = {-100, -100};
    for (const Vec2 screen : {Vec2(540, 960), Vec2(2000, 960), Vec2(540, 2000)}) {
        scene.host.screenSize = screen;
        Frames();
        // The two points lie one pixel either side of the button's inner edge, 100 pixels from the
        // corner. At 540 by 960, (441, 861) hits and (439, 859) misses.
        EXPECT_EQ(Button::At(scene, screen - 99.0f), &button);
        EXPECT_EQ(Button::At(scene, screen - 101.0f), nullptr);
    }
}

}  // namespace
}  // namespace marlowfen
