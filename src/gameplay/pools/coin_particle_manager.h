#pragma once

#include <vector>

#include "core/single_behaviour.h"
#include "gameplay/pools/object_pool.h"

namespace marlowfen {

/// A pool of coins, kept as its object's children, that can fly to the cash bar.
class CoinParticleManager : public SingleBehaviour<CoinParticleManager> {
public:
    Template<> rigidbodyCoinTemplate;

    /// Active coins at full size, for the caller to place. The pool grows if too few are free.
    std::vector<Ref<SceneObject>> GiveCoins(int howMany);

    /// Flies a coin to the cash bar, gives `valueToGive` as cash on the way, and puts the coin away.
    Task MoveCoinToCoinBar(Ref<SceneObject> coin, int valueToGive);

private:
    void OnStart() override;
    SceneObject& TakeCoin();

    ObjectPool _spawnedCoins;
};

}  // namespace marlowfen
