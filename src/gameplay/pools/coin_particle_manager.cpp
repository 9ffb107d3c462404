/*
 * Hands out pooled coins and flies them to the cash bar. `TakeCoin` reuses an inactive coin or
 * grows the pool, and `MoveCoinToCoinBar` ends by deactivating the coin, which is what makes it
 * free again.
 */
#include "gameplay/pools/coin_particle_manager.h"

#include "engine/time/tweens.h"
#include "gameplay/currency_manager.h"
#include "gameplay/screens/ui_manager.h"

namespace marlowfen {
namespace {

constexpr int kStartingCoins = 50;
constexpr float kFlightSeconds = 0.25f;
constexpr float kFlightScale = 0.6f;
constexpr float kShrinkSeconds = 0.2f;
constexpr int kPayMilliseconds = 250;
constexpr int kPutAwayMilliseconds = 50;

}  // namespace

std::vector<Ref<SceneObject>> CoinParticleManager::GiveCoins(int howMany) {
    // Each coin is active before the next is looked for, so the same one is not handed out twice.
    // A count of 0 or less gives an empty list.
    std::vector<Ref<SceneObject>> coins;
    while (std::ssize(coins) < howMany) coins.emplace_back(TakeCoin());
    return coins;
}

Task CoinParticleManager::MoveCoinToCoinBar(Ref<SceneObject> coin, int valueToGive) {
    // Aimed afresh every frame, so it follows a bar that moves, and never ends by itself.
    Tween flight = tween::Move(coin->GetTransform(), UiManager::instance->CoinBarWorldPosition(), kFlightSeconds);
    flight.OnUpdate([](Tween& own) { own.Retarget(UiManager::instance->CoinBarWorldPosition()); });
    tween::Scale(coin->GetTransform(), kFlightScale, kShrinkSeconds);

    co_await Delay(kPayMilliseconds);
    // The income multiplier applies on top: a value of 4 at a multiplier of 1.5 pays 6.
    CurrencyManager::instance->GiveCash(static_cast<float>(valueToGive));
    co_await tween::Scale(coin->GetTransform(), 0, kShrinkSeconds, Ease::InBack);
    // Without this the flight would go on steering the coin after its next user has taken it.
    flight.Complete();

    co_await Delay(kPutAwayMilliseconds);
    coin->SetActive(false);
}

void CoinParticleManager::OnStart() {
    _spawnedCoins.Fill(rigidbodyCoinTemplate, GetTransform(), kStartingCoins);
}

SceneObject& CoinParticleManager::TakeCoin() {
    SceneObject* coin = _spawnedCoins.FirstFree();
    if (!coin) return _spawnedCoins.Grow(rigidbodyCoinTemplate, GetTransform());
    coin->SetActive(true);
    // The previous flight shrank the coin to 0.
    coin->GetTransform().SetLocalScale(Vec3(1));
    return *coin;
}

}  // namespace marlowfen
