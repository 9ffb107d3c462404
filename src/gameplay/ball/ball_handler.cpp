/*
 * Switches the ball between menu, run and pet base, and turns frames and finger updates into
 * motion. Two flags shape that motion: `canShoot` lets the ball roll, while
 * `_enableFinishMovement` makes it wobble and halves its steering. Steering itself is a
 * subscription to the fingers, begun and ended apart from both flags. A run goes from `EnableBall`
 * to `DisableBall`, and the menu state then puts back place, scale, heat and look.
 */
#include "gameplay/ball/ball_handler.h"

#include "core/vector3_extensions.h"
#include "engine/scene/scene.h"
#include "engine/time/tweens.h"
#include "gameplay/screens/ui_manager.h"
#include "gameplay/stats_manager.h"
#include "gameplay/steering.h"
#include "terrain/ball_clipper.h"

namespace marlowfen {
namespace {

constexpr float kWallSteeringShare = 0.5f;
constexpr float kWobbleDegrees = 2;

constexpr Vec3 kHidingPlace{0, -5, 0};
constexpr float kHideSeconds = 0.2f;

struct LabelPose {
    Vec3 localPosition;
    Vec3 eulerDegrees;
};
constexpr LabelPose kLabelOnCourse{{0, 0.34f, -1.134f}, {45, 0, 0}};
constexpr LabelPose kLabelOnWall{{0, -0.34f, 0}, {0, 0, 0}};
constexpr float kLabelMoveSeconds = 0.3f;

}  // namespace

void BallHandler::InitializeBall() {
    EnableCorrectBallInMainMenu();
    UiManager::instance->InitializeUpgradeButtons();
    MainMenuCameraFocus();
}

void BallHandler::EnableCorrectBallInMainMenu() {
    MainMenuCameraFocus();
    Transform& root = GetTransform();
    root.SetPosition(Vec3(0));
    root.SetRotation(kNoRotation);
    root.SetLocalScale(Vec3(1));
    // The arm shrinks with the ball: raised over a large one, it would hang low enough to be seen in the next run.
    Transform& arm = ballArm->GetTransform();
    arm.SetPosition(With(arm.Position(), {.y = kArmRaisedY}));
    // The heat comes before the label and the material, since both are worked out from it.
    _currentBallHeat = StatsManager::instance->GiveCurrentTemperature();
    MoveBallHeatUi(true);
    UpdateBallHeatText(false, 0).Forget();
    WearTierMaterial();
}

void BallHandler::EnableBall() {
    StartSteering();
    currentMoneyInGameplay = 0;
    canShoot = true;
    _canTakeGateBonus = true;
    // This only empties the list; destroying the pets is the task of `DisableBall`.
    _myPetBalls.clear();
    trailParticle->Play();
}

void BallHandler::DisableBall() {
    canShoot = false;
    StopSteering();
    DestroyAllPetBalls();
    ballClipperComponent->SetEnabled(false);
    _enableFinishMovement = false;
    // Roll and wobble add up frame by frame, so the sum is cleared here.
    ballRotationParent->SetRotation(kNoRotation);
}

void BallHandler::AbandonRun() {
    DisableBall();
    trailParticle->Stop();
    ToggleIceCubeParticles(false);
    ToggleFinishParticles(false);
    // Hidden at once, without the tween of `AttachArm`. `EnableCorrectBallInMainMenu` puts its
    // height back.
    ballArm->SetActive(false);
}

void BallHandler::EnablePetBaseMovement() {
    // The ball drops out of view at once, and only the shrinking takes time.
    GetTransform().SetLocalPosition(kHidingPlace);
    tween::Scale(GetTransform(), 0, kHideSeconds);
}

void BallHandler::DisablePetBaseMovement() {
    Transform& root = GetTransform();
    tween::Scale(root, 1, kHideSeconds);
    // Only the height is restored; x and z stay as they are.
    root.SetLocalPosition(With(root.LocalPosition(), {.y = 0}));
}

void BallHandler::ToggleIceCubeParticles(bool enable) const {
    // The smoke is shared with `ToggleFinishParticles`, so the later of the two calls decides
    // whether it plays.
    ballSmokeParticle->Toggle(enable);
    ballWaterParticle->Toggle(enable);
}

void BallHandler::ToggleFinishParticles(bool enable) const {
    ballSmokeParticle->Toggle(enable);
    ballFinalWallParticle->Toggle(enable);
}

void BallHandler::OnFrame() {
    if (_enableFinishMovement) {
        Random& random = GetScene().GetRandom();
        // Each frame adds a new random turn of up to 2 degrees on x and y to the last, so the ball
        // wanders instead of shaking around a fixed pose.
        ballRotationParent->Rotate(
            {random.Range(-kWobbleDegrees, kWobbleDegrees), random.Range(-kWobbleDegrees, kWobbleDegrees), 0});
    }
    // The speed is taken as degrees a frame: the roll only has to slow down when the course does.
    if (canShoot) ballRotationParent->Rotate({StatsManager::instance->LevelMovementSpeed(), 0, 0});
}

void BallHandler::StartSteering() {
    // The ball itself identifies the subscription, and `StopSteering` passes it again to end it.
    GetScene().GetFingers().onUpdate.Subscribe(*this, [this](const Finger& finger) { MoveBall(finger); });
}

void BallHandler::StopSteering() {
    GetScene().GetFingers().onUpdate.Unsubscribe(*this);
}

void BallHandler::MoveBall(const Finger& finger) {
    // The flag is read at each update, so the change needs no new subscription: a sensitivity of 4
    // becomes 2 on the wall.
    Steer(GetTransform(), finger, _enableFinishMovement ? moveSensitivity * kWallSteeringShare : moveSensitivity);
}

void BallHandler::MoveBallHeatUi(bool normalState) const {
    const LabelPose& pose = normalState ? kLabelOnCourse : kLabelOnWall;
    tween::LocalMove(*heatUi, pose.localPosition, kLabelMoveSeconds);
    tween::Rotate(*heatUi, pose.eulerDegrees, kLabelMoveSeconds);
}

}  // namespace marlowfen
