/*
 * Lets a pet jump to its place, carve the wall and lose heat until it dies. Death happens once and
 * switches off collider and clipper, while the object shrinks but remains.
 */
#include "gameplay/ball/pet_ball.h"

#include "core/arithmetic.h"
#include "engine/time/tweens.h"
#include "terrain/ball_clipper.h"
#include "terrain/destructible_terrain.h"

namespace marlowfen {
namespace {

constexpr float kJumpHeight = 1;
constexpr float kJumpSeconds = 0.2f;
constexpr float kDyingSeconds = 0.1f;

}  // namespace

void PetBall::SetupClipper(DestructibleTerrain& terrain) const {
    ballClipperComponent->terrain = terrain;
    ballClipperComponent->SetEnabled(true);
}

void PetBall::MoveToPosition(Vec3 pos) {
    tween::Jump(GetTransform(), pos, kJumpHeight, kJumpSeconds);
}

void PetBall::DealDmg(int dmg) {
    if (_dead) return;
    // Subtracting as double avoids integer overflow. A heat of 5 less 8 gives -3, and the pet
    // dies.
    _heat = SaturatingTruncate(static_cast<double>(_heat) - dmg);
    if (_heat > 0) return;
    _dead = true;
    myCollider->SetEnabled(false);
    tween::Scale(GetTransform(), 0, kDyingSeconds);
    ballClipperComponent->SetEnabled(false);
}

}  // namespace marlowfen
