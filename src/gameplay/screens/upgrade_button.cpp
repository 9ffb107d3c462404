/*
 * Shows the level and price of one upgrade and sells the next. Saved levels and price lists come
 * from StatsManager and the cash from CurrencyManager; the button keeps the next price and whether
 * the last level is bought. InitializeButton subscribes to cash changes and clicks. A click raises
 * the saved level, reloads the price and then spends the cash, and that change brings
 * CheckIfCanBeBought round again.
 */
#include "gameplay/screens/upgrade_button.h"

#include <fmt/core.h>

#include <span>
#include <stdexcept>

#include "gameplay/ball/ball_handler.h"
#include "gameplay/currency_manager.h"
#include "gameplay/stats_manager.h"

namespace marlowfen {
namespace {

using UpgradeType = UpgradeButton::UpgradeType;

constexpr float kPressedScale = 0.9f;

struct Progress {
    int level;
    // A view into StatsManager's own vector, so a Progress is for immediate use: resizing that
    // vector would leave the span dangling.
    std::span<const int> prices;
};

Progress ProgressOf(UpgradeType type) {
    const StatsManager& stats = *StatsManager::instance;
    switch (type) {
        case UpgradeType::Heat: return {StatsManager::CurrentHeatUpgradeLevel(), stats.heatUpgradePrices};
        case UpgradeType::Income: return {StatsManager::CurrentIncomeUpgradeLevel(), stats.incomeUpgradePrices};
    }
    throw std::out_of_range("an upgrade button sells neither Heat nor Income");
}

void RaiseLevel(UpgradeType type) {
    const int next = ProgressOf(type).level + 1;
    if (type == UpgradeType::Heat) {
        StatsManager::SetCurrentHeatUpgradeLevel(next);
        BallHandler::instance->GiveBallTemperatureInGameplay(0, false, true);
    } else {
        // ProgressOf has already thrown for any other type, so this branch means Income.
        StatsManager::SetCurrentIncomeUpgradeLevel(next);
        BallHandler::instance->PlayIncomeParticle();
    }
}

}  // namespace

void UpgradeButton::InitializeButton() {
    CurrencyManager::OnCashChange.Subscribe(*this, [this] { CheckIfCanBeBought(); });
    myButton->onClick.Subscribe(*this, [this] { BuyUpgrade(); });
    ForceRefresh();
}

void UpgradeButton::ForceRefresh() {
    // Values first, because the cash check reads the price and the _maxLevel flag that they set.
    UpdateButtonValues();
    CheckIfCanBeBought();
}

void UpgradeButton::OnPointerPress() {
    SetScaleIfOnSale(kPressedScale);
}

void UpgradeButton::OnPointerRelease() {
    SetScaleIfOnSale(1);
}

void UpgradeButton::UpdateButtonValues() {
    const auto [level, prices] = ProgressOf(upgradeType);
    // The loaded level is clamped to the number of prices, so past this test it indexes one. With
    // three prices, level 2 shows "Level3" and prices[2], while level 3 switches to the max state.
    if (level >= std::ssize(prices)) {
        normalState->SetActive(false);
        maxState->SetActive(true);
        _maxLevel = true;
        myButton->interactable = false;
        return;
    }
    upgradeLevel->text = fmt::format("Level{}", level + 1);
    _nextUpgradePrice = static_cast<float>(prices[level]);
    nextUpgradePriceText->text = CashText(_nextUpgradePrice);
}

void UpgradeButton::CheckIfCanBeBought() const {
    if (_maxLevel) return;
    const bool affordable = _nextUpgradePrice <= CurrencyManager::Cash();
    myButton->interactable = affordable;
    cashIcon->sprite = affordable ? colorCashIcon : grayCashIcon;
}

void UpgradeButton::BuyUpgrade() {
    if (_maxLevel) return;
    RaiseLevel(upgradeType);
    // The next price goes up before the cash is spent, because spending is what makes the buttons compare the two.
    const float price = _nextUpgradePrice;
    UpdateButtonValues();
    CurrencyManager::instance->SpendCash(price);
}

void UpgradeButton::SetScaleIfOnSale(float scale) {
    if (!_maxLevel && myButton->interactable) GetTransform().SetLocalScale(Vec3(scale));
}

}  // namespace marlowfen
