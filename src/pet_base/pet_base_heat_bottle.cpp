/*
 * Carries a bottle from the ball's touch to a collector. The touch starts a coroutine that
 * detaches the bottle, makes it jump and then waits, while OnFrame moves it. _isMovingOnBelt links
 * them: reaching a collector clears it, which stops the movement and lets the coroutine destroy
 * the bottle.
 */
#include "pet_base/pet_base_heat_bottle.h"

#include "engine/time/tweens.h"
#include "gameplay/ball/ball_handler.h"
#include "gameplay/stats_manager.h"
#include "pet_base/pet_base_collector.h"

namespace marlowfen {
namespace {

constexpr float kJumpHeight = 1;

}  // namespace

void PetBaseHeatBottle::AutoPick() {
    if (!_isMovingOnBelt) StartMovingOnLine().Forget();
}

void PetBaseHeatBottle::OnFrame() {
    if (_isMovingOnBelt) GetTransform().Translate({0, 0, kBeltSpeed * GetScene().FrameTime()});
}

void PetBaseHeatBottle::OnTriggerEnter(SceneObject& other) {
    // A bottle outlasts its course by a frame, in which it could touch a collector of the next one.
    if (cantBePickedUp || (_tether && _tether->CourseIsGone())) return;
    if (other.Find<BallHandler>()) {
        AutoPick();
    } else if (const auto* collector = other.Find<PetBaseCollector>()) {
        collector->AddHeat(StatsManager::instance->HeatPerBottle());
        _isMovingOnBelt = false;
    }
}

Task PetBaseHeatBottle::StartMovingOnLine() {
    // The flag is still false during the jump, so a second touch by the ball would otherwise start
    // another ride.
    myCollider->SetEnabled(false);
    _tether = CourseTether::LeaveCourse(Object());
    co_await tween::Jump(GetTransform(), kBeltStart, kJumpHeight, kJumpSeconds);

    // Has to be set before the wait below, which would otherwise end at once and destroy the
    // bottle.
    _isMovingOnBelt = true;
    myCollider->SetEnabled(true);
    const Wait delivery = WaitWhile([this] { return _isMovingOnBelt; });
    co_await delivery;
    Object().Destroy();
}

}  // namespace marlowfen
