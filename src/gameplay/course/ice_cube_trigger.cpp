/*
 * Reacts to what crosses the ice's trigger. Cash and bottles that enter are released and collected
 * at once, while a ball with heat starts the melt and its exit stops it.
 */
#include "gameplay/course/ice_cube_trigger.h"

#include "gameplay/ball/ball_handler.h"
#include "gameplay/course/money_pickup.h"
#include "pet_base/pet_base_heat_bottle.h"

namespace marlowfen {
namespace {

template <class Item>
void Thaw(const SceneObject& object) {
    if (auto* item = object.Find<Item>()) {
        item->cantBePickedUp = false;
        item->AutoPick();
    }
}

}  // namespace

void IceCubeTrigger::OnTriggerEnter(SceneObject& other) {
    Thaw<PetBaseHeatBottle>(other);
    Thaw<MoneyPickup>(other);
    if (const auto* ball = other.Find<BallHandler>(); ball && ball->CurrentBallHeat() > 0) {
        ball->ToggleIceCubeParticles(true);
        myIceCube->SetMelting(true);
    }
}

void IceCubeTrigger::OnTriggerExit(SceneObject& other) {
    // Heat is not tested here, because it may have run out since the ball entered.
    if (const auto* ball = other.Find<BallHandler>()) {
        myIceCube->SetMelting(false);
        ball->ToggleIceCubeParticles(false);
    }
}

}  // namespace marlowfen
