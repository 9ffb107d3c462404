/*
 * Gives a torch's heat to the ball on first touch, and puts out its particles.
 */
#include "gameplay/course/ball_heat_pickup.h"

#include "gameplay/ball/ball_handler.h"
#include "gameplay/stats_manager.h"

namespace marlowfen {

Task BallHeatPickup::GiveValue() {
    // Marked before the heat is given, so a later touch finds it taken.
    _pickupTaken = true;
    BallHandler::instance->GiveBallTemperatureInGameplay(StatsManager::instance->HeatPerTorch(), false, false);
    co_return;
}

void BallHeatPickup::OnTriggerEnter(SceneObject& other) {
    if (_pickupTaken || !other.Find<BallHandler>()) return;
    myParticle->Stop();
    GiveValue().Forget();
}

}  // namespace marlowfen
