#pragma once

#include <filesystem>
#include <functional>

#include "content/game.h"
#include "gameplay/ball/ball_handler.h"
#include "gameplay/finish/level_finish.h"
#include "gameplay/game_manager.h"
#include "gameplay/gameplay_manager.h"
#include "gameplay/screens/ui_manager.h"

namespace marlowfen {

/// The real game without a window, in its main menu. It is played as a person would: through fingers and clicks.
/// There can be one at a time.
class HeadlessGame {
public:
    static constexpr float kStep = 1.0f / GameManager::kTargetFrameRate;

    HeadlessGame(const GameData& data, Host host) : scene(std::move(host)) {
        BuildGame(scene, data);
        Step();
    }

    Scene scene;
    /// Runs after each step, to draw or to check.
    std::function<void()> afterStep;

    static BallHandler& Ball() { return *BallHandler::instance; }
    static UiManager& Ui() { return *UiManager::instance; }
    static LevelFinish& Finish() { return *GameplayManager::instance->currentLevelFinish; }
    static bool InMainMenu() { return Ui().startGameButton->IsLive(); }
    static bool OnWinScreen() { return Ui().finishGameButton->IsLive(); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            scene.Step(kStep);
            if (afterStep) afterStep();
        }
    }

    /// Returns false if `done` has not come to hold within that much game time.
    bool StepUntil(const std::function<bool()>& done, double seconds = 120) {
        const double limit = scene.Time() + seconds;
        while (!done() && scene.Time() < limit) Step();
        return done();
    }

    Vec2 PixelOf(const Button& button) const {
        const Vec2 screen = scene.host.screenSize;
        return Vec2(button.GetTransform().Position()) * CanvasScale(screen) + screen * 0.5f;
    }

    /// Presses and releases, which takes two steps.
    void Click(const Button& button) {
        scene.GetFingers().Press(kClickingFinger, PixelOf(button));
        scene.GetFingers().Release(kClickingFinger, PixelOf(button));
        Step(2);
    }

    /// At the next step, drags as far as moves the ball or the gun by `units` on the course.
    void Drag(float units) {
        Fingers& fingers = scene.GetFingers();
        if (!_steering) {
            // At the top edge, where there is no button.
            _steeringAt = scene.host.screenSize * Vec2(0.5f, 1);
            fingers.Press(kSteeringFinger, _steeringAt);
            _steering = true;
        }
        _steeringAt.x += units / Ball().BallSensitivity() / fingers.ScreenFactor();
        fingers.Move(kSteeringFinger, _steeringAt);
    }

private:
    static constexpr FingerId kClickingFinger = 1;
    static constexpr FingerId kSteeringFinger = 2;

    Vec2 _steeringAt{0};
    bool _steering = false;
};

}  // namespace marlowfen
