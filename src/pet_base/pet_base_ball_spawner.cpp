/*
 * Gathers heat until a pet is due, showing the progress as a growing preview ball, a filler and a
 * countdown, then has the base spawn the pet.
 */
#include "pet_base/pet_base_ball_spawner.h"

#include "core/number_text.h"

namespace marlowfen {

void PetBaseBallSpawner::GiveHeat(float heat) {
    _gatheredHeat += heat;
    // Remembered before the reset, so that the display already shows an empty pen when the pet is
    // born. With 10 needed, 8 gathered and a gift of 5, it restarts at 0.
    const bool full = _gatheredHeat >= static_cast<float>(neededHeat);
    if (full) _gatheredHeat = 0;
    ShowProgress();
    if (full) SpawnBabyBall();
}

void PetBaseBallSpawner::OnStart() {
    _fakeBall = GetScene().Instantiate(petBallTemplate, &*ballSpawnPlace).Object();
    _fakeBall->GetTransform().SetLocalPosition(Vec3(0));
    _fakeBall->GetTransform().SetRotation(kNoRotation);
    ShowProgress();
}

void PetBaseBallSpawner::ShowProgress() const {
    const auto needed = static_cast<float>(neededHeat);
    const float progress = _gatheredHeat / needed;
    _fakeBall->GetTransform().SetLocalScale(Vec3(progress));
    filler->fillAmount = progress;
    heatText->text = WholeText(needed - _gatheredHeat);
}

void PetBaseBallSpawner::SpawnBabyBall() const {
    myBase->SpawnPetBall(petBallTemplate, ballSpawnPlace->Position(), babyBallStartingHeat);
}

}  // namespace marlowfen
