/*
 * Takes the ball from the course to the final wall. The setup stops the roll and the steering,
 * sends the pets to their places, switches on the carving and, after a pause, gives steering back
 * in its wall form.
 */
#include "engine/time/tweens.h"
#include "gameplay/ball/ball_handler.h"
#include "gameplay/ball/pet_ball.h"
#include "terrain/ball_clipper.h"

namespace marlowfen {
namespace {

constexpr float kArmLoweredY = 0;
constexpr float kArmSeconds = 0.5f;
constexpr int kSettleMilliseconds = 500;

}  // namespace

Task BallHandler::AttachArm(bool attach) const {
    // The arm must be active before it is lowered, and is hidden only once it is back up.
    if (attach) ballArm->SetActive(true);
    const float y = attach ? kArmLoweredY : kArmRaisedY;
    co_await tween::MoveY(ballArm->GetTransform(), y, kArmSeconds);
    if (!attach) ballArm->SetActive(false);
}

Task BallHandler::SetupBallForFinish(Ref<DestructibleTerrain> terrain) {
    canShoot = false;
    StopSteering();
    // The shorter list ends the loop: a pet without a place neither jumps nor carves.
    for (std::size_t i = 0; i < _myPetBalls.size() && i < babyBallPlaces.size(); ++i) {
        _myPetBalls[i]->MoveToPosition(babyBallPlaces[i]->Position());
        _myPetBalls[i]->SetupClipper(*terrain);
    }
    // The clip shape takes its size at the moment it is enabled.
    ballClipperComponent->diameter = ballMeshRenderer->GetTransform().WorldScale().y;
    ballClipperComponent->terrain = *terrain;
    ballClipperComponent->SetEnabled(true);
    trailParticle->Stop();
    MoveBallHeatUi(false);

    co_await Delay(kSettleMilliseconds);
    StartSteering();
    // Set after the pause, so the wobble and the halved steering start together.
    _enableFinishMovement = true;
}

}  // namespace marlowfen
