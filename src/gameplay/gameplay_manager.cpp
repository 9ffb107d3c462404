/*
 * Drives a run as one coroutine: play, finish, win screen, next level, reset. `OnFrame` works
 * beside it and moves the course only while `_moveLevel` is set. The stored level index links the
 * steps, since `SpawnCorrectLevel` reads it afresh each time it lays a course.
 */
#include "gameplay/gameplay_manager.h"

#include "engine/time/tweens.h"
#include "gameplay/ball/ball_handler.h"
#include "gameplay/finish/level_finish.h"
#include "gameplay/game_manager.h"
#include "gameplay/screens/ui_manager.h"
#include "gameplay/stats_manager.h"

namespace marlowfen {
namespace {

constexpr std::string_view kLevelKey = "currentLevelToPlay";
constexpr float kMoveBackDistance = 1;
constexpr float kMoveBackSeconds = 1;

}  // namespace

int GameplayManager::CurrentLevelToPlay() {
    const int stored = GameManager::Save().LoadValue<int>(kLevelKey);
    // With three levels, 0 to 2 are used as stored, while -1 or 3 gives 0.
    return stored >= 0 && stored < std::ssize(instance->levels) ? stored : 0;
}

void GameplayManager::SetCurrentLevelToPlay(int index) {
    GameManager::Save().SaveValueAndSync(kLevelKey, index);
}

Task GameplayManager::StartLevel() {
    try {
        co_await PlayLevel();
        // Must precede the reset, which lays whichever level is stored. A run that fails in
        // `PlayLevel` skips this, so the same level is laid again.
        AdvanceLevel();
        ResetLevel();
    } catch (...) {
        GetScene().ReportError(std::current_exception());
        AbandonRun();
    }
}

Task GameplayManager::PlayLevel() {
    UiManager::instance->ShowGameplayScreen();
    BallHandler::instance->GameplayCameraFocus();
    BallHandler::instance->EnableBall();
    _moveLevel = true;
    // `LevelFinish::OnTriggerEnter` clears `canShoot`. It must already be true here, or the course
    // would stop at once and the finish begin.
    co_await WaitWhile([] { return BallHandler::instance->canShoot; });
    _moveLevel = false;
    co_await currentLevelFinish->ManageLevelFinish();
    co_await UiManager::instance->ManageWinScreen();
}

void GameplayManager::AdvanceLevel() const {
    const int next = CurrentLevelToPlay() + 1;
    SetCurrentLevelToPlay(next);
    // After the last of three levels, 3 is written first and then replaced by 0.
    if (next >= std::ssize(levels)) SetCurrentLevelToPlay(0);
}

void GameplayManager::ResetLevel() {
    for (const Transform* segment : spawnedLevelParent->Children()) segment->Object().Destroy();
    SetConveyorOffset(0);
    SpawnCorrectLevel();
    BallHandler::instance->EnableCorrectBallInMainMenu();
}

// Whatever broke the run may break a step here too, and must not keep the others from being tried.
void GameplayManager::AbandonRun() {
    // Cleared first, so that `OnFrame` does not carry the newly laid course away.
    _moveLevel = false;
    Scene& scene = GetScene();
    // The run may have broken off in the middle of a melt, with the course still slowed.
    scene.Guard([] { StatsManager::instance->ManipulateLevelSpeed(false); });
    scene.Guard([this] { ResetLevel(); });
    scene.Guard([] { BallHandler::instance->AbandonRun(); });
    scene.Guard([] { UiManager::instance->CloseWinScreen(); });
}

void GameplayManager::SpawnCorrectLevel() {
    // The last run left the root far from the origin.
    levelTransform->SetPosition(Vec3(0));
    float z = 0;
    for (const Template<LevelSegment>& source : levels.at(CurrentLevelToPlay()).levelSegments) {
        const LevelSegment& segment = GetScene().Instantiate(source, &*spawnedLevelParent);
        segment.GetTransform().SetLocalPosition({0, 0, z});
        // Segments of length 10, 10 and 15 begin at 0, 10 and 20.
        z += segment.segmentLenght;
    }
}

Task GameplayManager::MovePlayerBack() {
    // While this is set, `OnFrame` leaves the root alone; otherwise it and the tween would both
    // write its z.
    _movingPlayerBack = true;
    co_await tween::MoveZ(*levelTransform, levelTransform->Position().z + kMoveBackDistance, kMoveBackSeconds);
    _movingPlayerBack = false;
}

void GameplayManager::OnFrame() {
    if (_pauseLevelMoving || !_moveLevel) return;
    const float distance = StatsManager::instance->LevelMovementSpeed() * GetScene().FrameTime();
    // A distance of 0.1 units scrolls the pattern by 0.05 of a repeat. This comes before the test
    // below, so the belt keeps running while the course is moved back.
    SetConveyorOffset(_tranLineMatOffset - distance * kConveyorRepeatsPerUnit);
    if (!_movingPlayerBack) levelTransform->Translate({0, 0, -distance});
}

void GameplayManager::SetConveyorOffset(float offset) {
    _tranLineMatOffset = offset;
    transportLineMaterial->textureOffset = {0, offset};
}

}  // namespace marlowfen
