/*
 * Pays out a bundle of cash once, on a permitted touch or through a direct call to `AutoPick`, and
 * then shrinks and hides it.
 */
#include "gameplay/course/money_pickup.h"

#include "engine/time/tweens.h"
#include "gameplay/ball/ball_handler.h"
#include "gameplay/ball/pet_ball.h"
#include "gameplay/currency_manager.h"

namespace marlowfen {
namespace {

constexpr float kCashPerPickup = 1;
constexpr float kShrinkSeconds = 0.2f;
constexpr int kBurstMilliseconds = 1000;

}  // namespace

void MoneyPickup::AutoPick() {
    if (_cashTaken) return;
    // Set before the payout starts, so a second touch during the burst pays nothing.
    _cashTaken = true;
    GiveCash().Forget();
}

void MoneyPickup::OnTriggerEnter(SceneObject& other) {
    if (!cantBePickedUp && (other.Find<BallHandler>() || other.Find<PetBall>())) AutoPick();
}

Task MoneyPickup::GiveCash() {
    CurrencyManager::instance->GiveCash(kCashPerPickup);
    moneyParticle->Play();
    tween::Scale(cashObject->GetTransform(), 0, kShrinkSeconds);
    // The object stays active until the burst has had its second.
    co_await Delay(kBurstMilliseconds);
    Object().SetActive(false);
}

}  // namespace marlowfen
