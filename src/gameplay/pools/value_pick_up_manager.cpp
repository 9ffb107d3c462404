/*
 * Throws heat pickups out of a pool so that they land around a point. `SpawnPickUps` takes them
 * one by one through `ThrowPickup` and, if asked, has each give its heat shortly after its throw.
 */
#include "gameplay/pools/value_pick_up_manager.h"

#include "engine/time/tweens.h"
#include "gameplay/course/ball_heat_pickup.h"

namespace marlowfen {
namespace {

constexpr int kStartingPickups = 20;
constexpr float kThrowHeight = 2;
constexpr float kThrowSeconds = 0.5f;
constexpr int kAutoPickMilliseconds = 25;

}  // namespace

Task ValuePickUpManager::SpawnPickUps(Ref<Transform> spawnPos, int howMany, bool autoPickUp) {
    for (int i = 0; i < howMany; ++i) {
        const Ref<SceneObject> pickup = ThrowPickup(spawnPos->Position());
        // Without `autoPickUp` the loop never waits, so all are thrown in one go. With it, 20
        // pickups take about half a second.
        if (!autoPickUp) continue;
        co_await Delay(kAutoPickMilliseconds);
        pickup->Get<BallHeatPickup>().GiveValue().Forget();
    }
}

void ValuePickUpManager::OnStart() {
    _spawnedValuePickups.Fill(valuePickupTemplate, GetTransform(), kStartingPickups);
}

SceneObject& ValuePickUpManager::ThrowPickup(Vec3 from) {
    SceneObject& pickup = TakeAvailablePickup();
    // Placed while still inactive, so it does not appear where it last lay.
    pickup.GetTransform().SetPosition(from);
    const Vec2 offset = GetScene().GetRandom().InsideUnitCircle();
    pickup.SetActive(true);
    // The circle's y becomes z: from (3, 2, 10), an offset of (0.5, -0.25) lands at (3.5, 0,
    // 9.75).
    tween::Jump(pickup.GetTransform(), {from.x + offset.x, 0, from.z + offset.y}, kThrowHeight, kThrowSeconds);
    return pickup;
}

SceneObject& ValuePickUpManager::TakeAvailablePickup() {
    // `Fill` adds the new instance inactive, so the second search is bound to find it, and
    // `ThrowPickup` activates old and new alike.
    if (!_spawnedValuePickups.FirstFree()) _spawnedValuePickups.Fill(valuePickupTemplate, GetTransform(), 1);
    return *_spawnedValuePickups.FirstFree();
}

}  // namespace marlowfen
