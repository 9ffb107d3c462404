/*
 * Plays the end of a level. The trigger clears `canShoot`, which ends the wait in
 * `GameplayManager::PlayLevel`, and that then awaits `ManageLevelFinish`. From there the ball is
 * carried onto the wall, and two things run side by side: `DrainHeat` takes heat off in ticks
 * while `OnFrame` sinks the ball.
 */
#include "gameplay/finish/level_finish.h"

#include "engine/time/tweens.h"
#include "gameplay/ball/ball_handler.h"
#include "gameplay/gameplay_manager.h"

namespace marlowfen {
namespace {

constexpr int kBrinkMilliseconds = 300;
constexpr float kCarryHeight = 1;
constexpr float kCarrySeconds = 1.5f;
constexpr int kHeatPerTick = 1;
constexpr int kClosingMilliseconds = 1000;

}  // namespace

Task LevelFinish::ManageLevelFinish() {
    const Ref<BallHandler>& ball = BallHandler::instance;
    co_await Delay(kBrinkMilliseconds);
    co_await CarryBallOntoWall();
    ball->FinishCameraFocus();
    co_await ball->SetupBallForFinish(terrainToDestroy);

    ball->ToggleFinishParticles(true);
    // This flag alone lets `OnFrame` move the ball, so the descent lasts exactly as long as the
    // drain. With 30 heat, an interval of 100 and nothing else changing the heat, that is about 3
    // seconds.
    _finishInProgress = true;
    co_await DrainHeat();
    ball->ToggleFinishParticles(false);
    _finishInProgress = false;

    ball->DisableBall();
    co_await Delay(kClosingMilliseconds);
}

Task LevelFinish::CarryBallOntoWall() const {
    const Ref<BallHandler>& ball = BallHandler::instance;
    co_await ball->AttachArm(true);
    const Vec3 landing = ballStartingPoint->Position();
    co_await tween::Jump(ball->GetTransform(), landing, kCarryHeight, kCarrySeconds);
    co_await ball->AttachArm(false);
}

// Even a ball that arrives cold gets one tick.
Task LevelFinish::DrainHeat() const {
    const Ref<BallHandler>& ball = BallHandler::instance;
    do {
        ball->GiveBallTemperatureInGameplay(-kHeatPerTick, false, false);
        ball->DealDmgToBabyBalls(kHeatPerTick);
        co_await Delay(dmgInterval);
    } while (ball->CurrentBallHeat() > 0);
}

void LevelFinish::OnStart() {
    SetInitialHeight();
    // `PlayLevel` reaches the wall through this reference, so each newly laid level must replace
    // it.
    GameplayManager::instance->currentLevelFinish = *this;
}

void LevelFinish::OnFrame() {
    if (!_finishInProgress) return;
    Transform& ball = BallHandler::instance->GetTransform();
    // Read before the step below, so the height shown is the one the ball had at the start of the
    // frame.
    SetHeight(ball.Position().y);
    ball.Translate({0, -GetScene().FrameTime() * wallMovementSpeed, 0});
}

void LevelFinish::OnTriggerEnter(SceneObject& other) {
    if (auto* ball = other.Find<BallHandler>()) ball->canShoot = false;
}

}  // namespace marlowfen
