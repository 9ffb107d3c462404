/*
 * Melts a block of ice while `enableShrinking` is set and charges the ball for the health that
 * goes. Each frame the model's depth shrinks first, the health is derived from that depth, and the
 * drop since the last shown health goes to the ball as negative heat. The melt ends when the
 * ball's heat reads 0 or no depth is left.
 */
#include "gameplay/course/ice_cube.h"

#include <algorithm>
#include <cmath>

#include "core/arithmetic.h"
#include "core/vector3_extensions.h"
#include "engine/scene/scene.h"
#include "engine/time/tweens.h"
#include "gameplay/ball/ball_handler.h"
#include "gameplay/stats_manager.h"

namespace marlowfen {

void IceCube::SetMelting(bool melting) {
    enableShrinking = melting;
    StatsManager::instance->ManipulateLevelSpeed(melting);
}

void IceCube::OnStart() {
    ShowHealth(iceCubeHealth);
}

void IceCube::OnFrame() {
    if (!enableShrinking) return;
    BallHandler& ball = *BallHandler::instance;

    const float depth = MeltDepth();
    const int health = SaturatingTruncate(std::nearbyint(depth * static_cast<float>(iceCubeHealth)));
    // Must come before `ShowHealth`, which overwrites the cached value. With a full health of 10,
    // a depth of 0.84 gives 8.4, rounded to 8; if 9 was showing, the ball gets -1.
    if (health != _cachedHealth) ball.GiveBallTemperatureInGameplay(health - _cachedHealth, false, false);
    ShowHealth(health);
    KeepPaceWithBall();

    if (ball.CurrentBallHeat() == 0) SetMelting(false);
    if (depth <= 0) {
        iceCubeModel->Object().SetActive(false);
        cloud->SetActive(false);
        SetMelting(false);
        ball.ToggleIceCubeParticles(false);
    }
}

// Takes this frame's share off the model, and returns the depth that is left.
float IceCube::MeltDepth() const {
    const Vec3 scale = iceCubeModel->LocalScale();
    // Clamped, so a long frame cannot turn the model inside out.
    const float depth = std::max(0.0f, scale.z - GetScene().FrameTime() * meltingSpeedMultiplier);
    iceCubeModel->SetLocalScale(With(scale, {.z = depth}));
    return depth;
}

void IceCube::ShowHealth(int health) {
    _cachedHealth = health;
    iceHealthText->text = std::to_string(health);
}

void IceCube::KeepPaceWithBall() const {
    myTrigger->center.z += GetScene().FrameTime() * StatsManager::instance->LevelMovementSpeed();
    tween::LocalMoveZ(cloud->GetTransform(), myTrigger->center.z, 0);
}

}  // namespace marlowfen
