/*
 * Gathers heat and, when the ball arrives, runs the shooting as one coroutine. OnTriggerEnter
 * starts ManageShootingPart, which hands control to the gun, drains _gatheredHeat tick by tick
 * into whichever pen the gun has selected, and then returns control to the ball. Full pens call
 * back into SpawnPetBall, and the pets wait in _spawnedPetBalls until EndShooting passes them on.
 */
#include "pet_base/pet_base_handler.h"

#include "core/arithmetic.h"
#include "core/number_text.h"
#include "engine/time/tweens.h"
#include "gameplay/ball/ball_handler.h"
#include "gameplay/stats_manager.h"
#include "pet_base/course_tether.h"
#include "pet_base/pet_base_ball_spawner.h"
#include "pet_base/pet_base_gun.h"

namespace marlowfen {
namespace {

constexpr float kWallLoweredY = -2;
constexpr float kWallSeconds = 0.25f;
constexpr float kGunShrinkSeconds = 0.2f;
constexpr float kBirthJumpHeight = 1;
constexpr float kBirthJumpSeconds = 0.3f;

}  // namespace

void PetBaseHandler::AddHeat(int heat) {
    _gatheredHeat += static_cast<float>(heat);
    gatheredHeatText->text = GeneralText(_gatheredHeat);
}

void PetBaseHandler::SpawnPetBall(const Template<PetBall>& baby, Vec3 pos, int startingHeat) {
    PetBall& pet = GetScene().Instantiate(baby, &GetTransform());
    pet.GetTransform().SetPosition(pos);
    pet.GetTransform().SetRotation(kNoRotation);
    pet.SetupStartingHeat(startingHeat);
    const Vec2 offset = GetScene().GetRandom().InsideUnitCircle();
    // The circle's y becomes world z, so pets land scattered within one unit of ballPos, at its
    // height.
    const Vec3 landing = ballPos->Position() + Vec3(offset.x, 0, offset.y);
    tween::Jump(pet.GetTransform(), landing, kBirthJumpHeight, kBirthJumpSeconds);
    _spawnedPetBalls.emplace_back(pet);
}

Task PetBaseHandler::ManageShootingPart() {
    // The ball has to come back whatever happens: hidden, it would pass under the final wall.
    try {
        BeginShooting();
        co_await ManageDmg();
    } catch (...) {
        GetScene().ReportError(std::current_exception());
    }
    EndShooting();
}

void PetBaseHandler::OnTriggerEnter(SceneObject& other) {
    if (_started || !other.Find<BallHandler>()) return;
    // Nothing clears this, so the trigger starts the shooting once per base.
    _started = true;
    ManageShootingPart().Forget();
}

void PetBaseHandler::BeginShooting() const {
    tween::MoveY(purpleWall->GetTransform(), kWallLoweredY, kWallSeconds);
    BallHandler::instance->PetBaseCameraFocus();
    BallHandler::instance->EnablePetBaseMovement();
    StatsManager::instance->ManipulateLevelSpeed(true);
    ShowHeatOnGun();
    // Off the moving course the gun stands still, and the tether destroys it if its former parent
    // goes first.
    CourseTether::LeaveCourse(myGun->Object());
    myGun->EnableShooting();
}

// The amount is fixed at the start. If it is 0, it could never drain a bottle that came in late.
Task PetBaseHandler::ManageDmg() {
    // With 250 heat and 3000 ms, each tick moves 2.5 and waits 30 ms, about 100 ticks in all. A
    // bottle of 20 arriving meanwhile adds 8 ticks, since the amount stays 2.5.
    const int interval = travelTimeInMiliseconds / kTransferTicks;
    const float amount = _gatheredHeat / kTransferTicks;
    do {
        _gatheredHeat -= amount;
        // The heat is already deducted, so a tick with no pen selected loses its share.
        if (PetBaseBallSpawner* pen = myGun->SelectedSpawner()) pen->GiveHeat(amount);
        ShowHeatOnGun();
        co_await Delay(interval);
    } while (amount > 0 && _gatheredHeat > 0);
}

void PetBaseHandler::EndShooting() const {
    myGun->DisableShooting();
    tween::Scale(myGun->GetTransform(), 0, kGunShrinkSeconds);
    // Makes the gun a child of the base again, ending the detachment from BeginShooting.
    myGun->GetTransform().SetParent(&GetTransform());
    BallHandler::instance->DisablePetBaseMovement();
    StatsManager::instance->ManipulateLevelSpeed(false);
    AddPetBallsToMainBall();
    BallHandler::instance->GameplayCameraFocus();
}

void PetBaseHandler::ShowHeatOnGun() const {
    myGun->UpdateGunUi(SaturatingTruncate(_gatheredHeat));
}

void PetBaseHandler::AddPetBallsToMainBall() const {
    for (const Ref<PetBall>& pet : _spawnedPetBalls) BallHandler::instance->AddPetBall(*pet);
}

}  // namespace marlowfen
