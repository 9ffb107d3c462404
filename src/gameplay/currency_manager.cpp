/*
 * Keeps the player's cash in the save, with no copy in memory, so each read and each change goes
 * through the store. A gift is multiplied by the income first and then added both to the run's
 * earnings and to the stored total.
 */
#include "gameplay/currency_manager.h"

#include <cmath>

#include "core/number_text.h"
#include "gameplay/ball/ball_handler.h"
#include "gameplay/game_manager.h"
#include "gameplay/stats_manager.h"

namespace marlowfen {
namespace {

constexpr std::string_view kCashKey = "currentCash";

/// To one decimal, with halves going to the even tenth.
float Tenths(float amount) {
    // 0.25 becomes 2.5, then 2, and so 0.2; 0.75 becomes 7.5, then 8, and so 0.8.
    return static_cast<float>(std::nearbyint(static_cast<double>(amount) * 10) / 10);
}

}  // namespace

std::string CashText(float amount) {
    return '$' + GeneralText(amount);
}

float CurrencyManager::Cash() {
    return GameManager::Save().LoadValue<float>(kCashKey);
}

void CurrencyManager::SetCash(float cash) {
    GameManager::Save().SaveValueAndSync(kCashKey, cash);
    OnCashChange.Raise();
}

void CurrencyManager::GiveCash(float value) const {
    const float gift = StatsManager::instance->GiveCurrentIncomeMultiply() * value;
    float& earned = BallHandler::instance->currentMoneyInGameplay;
    earned = Tenths(earned + gift);
    ChangeCash(gift);
}

void CurrencyManager::OnStart() {
    if (giveCashAtStart) SetCash(howMuch);
    ShowCash();
}

void CurrencyManager::ChangeCash(float change) const {
    SetCash(Cash() + change);
    // Rounding the stored total keeps float error from piling up over many changes.
    SetCash(Tenths(Cash()));
    ShowCash();
}

}  // namespace marlowfen
