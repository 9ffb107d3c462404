/*
 * Looks after the pets that travel with the ball: takes them in up to a limit, passes damage on to
 * them and destroys them when the run ends. Dead pets keep their entry, and so count towards the
 * limit until the list is cleared.
 */
#include <cmath>

#include "engine/scene/scene.h"
#include "engine/time/tweens.h"
#include "gameplay/ball/ball_handler.h"
#include "gameplay/ball/pet_ball.h"

namespace marlowfen {
namespace {

constexpr float kRingInnerRadius = 0.5f;
constexpr float kRingOuterRadius = 1;
constexpr float kJoinJumpHeight = 1;
constexpr float kJoinSeconds = 0.3f;

}  // namespace

void BallHandler::AddPetBall(PetBall& pb) {
    if (_myPetBalls.size() >= kMaxPetBalls) {
        pb.Object().Destroy();
        return;
    }
    _myPetBalls.emplace_back(pb);
    Transform& pet = pb.GetTransform();
    // The parent comes first, because the scale and the landing place below are local to it.
    pet.SetParent(&*petBallsParent);
    Random& random = GetScene().GetRandom();
    const float angle = random.Range(0, kTwoPi);
    // Lands the pet on a ring around the parent: angle 0 and radius 0.75 give (0.75, 0, 0).
    const float radius = random.Range(kRingInnerRadius, kRingOuterRadius);
    pet.SetLocalScale(Vec3(1));
    tween::LocalJump(pet, {radius * std::cos(angle), 0, radius * std::sin(angle)}, kJoinJumpHeight, kJoinSeconds);
}

void BallHandler::DealDmgToBabyBalls(int dmg) {
    // Dead pets are called too, and ignore it.
    for (const Ref<PetBall>& pet : _myPetBalls) pet->DealDmg(dmg);
}

void BallHandler::DestroyAllPetBalls() {
    for (const Ref<PetBall>& pet : _myPetBalls) {
        // An entry may outlive its pet, so each is checked first.
        if (pet) pet->Object().Destroy();
    }
    _myPetBalls.clear();
}

}  // namespace marlowfen
