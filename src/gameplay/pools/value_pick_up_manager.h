#pragma once

#include "core/single_behaviour.h"
#include "gameplay/pools/object_pool.h"

namespace marlowfen {

/// A pool of heat pickups, kept as its object's children. A reused pickup that was taken stays taken.
class ValuePickUpManager : public SingleBehaviour<ValuePickUpManager> {
public:
    /// Its root carries a `BallHeatPickup`.
    Template<> valuePickupTemplate;

    /// Throws pickups onto the ground around `spawnPos`: all at once, or with `autoPickUp` one after another, each
    /// giving its heat to the ball in mid-air.
    Task SpawnPickUps(Ref<Transform> spawnPos, int howMany, bool autoPickUp = false);

    void DisableAllPickupsOnEndOfTheLevel() const { _spawnedValuePickups.FreeAll(); }

private:
    void OnStart() override;
    SceneObject& ThrowPickup(Vec3 from);
    SceneObject& TakeAvailablePickup();

    ObjectPool _spawnedValuePickups;
};

}  // namespace marlowfen
