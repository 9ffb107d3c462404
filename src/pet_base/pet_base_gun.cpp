/*
 * Runs a gun between EnableShooting and DisableShooting. Meanwhile finger updates steer it, and a
 * coroutine casts a ray at intervals to choose the pen. The two meet only in the gun's position,
 * which decides what the next ray hits; the base reads the result through SelectedSpawner.
 */
#include "pet_base/pet_base_gun.h"

#include "engine/time/tweens.h"
#include "gameplay/ball/ball_handler.h"
#include "gameplay/steering.h"
#include "pet_base/pet_base_ball_spawner.h"

namespace marlowfen {
namespace {

constexpr int kSearchMilliseconds = 50;
constexpr float kUiGrowSeconds = 0.2f;

}  // namespace

void PetBaseGun::EnableShooting() {
    tween::Scale(uiParent->GetTransform(), 1, kUiGrowSeconds, Ease::OutBack);
    _shootingEnabled = true;
    SearchForSpawner().Forget();
    fireParticle->Play();
    GetScene().GetFingers().onUpdate.Subscribe(*this, [this](const Finger& finger) { MoveGun(finger); });
}

void PetBaseGun::DisableShooting() {
    _shootingEnabled = false;
    fireParticle->Stop();
    GetScene().GetFingers().onUpdate.Unsubscribe(*this);
}

Task PetBaseGun::SearchForSpawner() {
    do {
        Aim();
        co_await Delay(kSearchMilliseconds);
    } while (_shootingEnabled);
}

// A miss, or something in front of the pens, leaves the old target selected.
void PetBaseGun::Aim() {
    const BoxCollider* hit = CastRay(GetScene(), rayPoint->Position(), kForward, kRange);
    PetBaseBallSpawner* pen = hit ? hit->Object().Find<PetBaseBallSpawner>() : nullptr;
    // Returning early for the same pen keeps its fire from being switched off and on at every
    // search.
    if (!pen || pen == SelectedSpawner()) return;
    if (_selectedSpawner) _selectedSpawner->ToggleParticle(false);
    _selectedSpawner = *pen;
    pen->ToggleParticle(true);
}

void PetBaseGun::MoveGun(const Finger& finger) {
    Steer(GetTransform(), finger, BallHandler::instance->BallSensitivity());
}

}  // namespace marlowfen
