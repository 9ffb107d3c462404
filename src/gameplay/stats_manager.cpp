/*
 * Reads and writes the player's progress straight through the save, with no cached copy, and
 * derives bonuses from it. The upgrade levels pass through LoadUpgradeLevel on every read, so the
 * rest of the code sees them within the price list. The course speed is the one value here that
 * lives in memory alone.
 */
#include "gameplay/stats_manager.h"

#include <algorithm>

#include "core/arithmetic.h"
#include "gameplay/game_manager.h"

namespace marlowfen {
namespace {

constexpr std::string_view kHeatLevelKey = "currentHeatLevel";
constexpr std::string_view kIncomeLevelKey = "currentIncomeLevel";
constexpr std::string_view kBestHeightKey = "bestHeight";
constexpr std::string_view kBestRowKey = "currentBestRow";

int LoadUpgradeLevel(std::string_view key, const std::vector<int>& prices) {
    // With five prices, a saved 7 reads as 5 and a saved -1 as 0.
    return std::clamp(GameManager::Save().LoadValue<int>(key), 0, static_cast<int>(prices.size()));
}

}  // namespace

int StatsManager::CurrentHeatUpgradeLevel() {
    return LoadUpgradeLevel(kHeatLevelKey, instance->heatUpgradePrices);
}

int StatsManager::CurrentIncomeUpgradeLevel() {
    return LoadUpgradeLevel(kIncomeLevelKey, instance->incomeUpgradePrices);
}

void StatsManager::SetCurrentHeatUpgradeLevel(int level) {
    GameManager::Save().SaveValueAndSync(kHeatLevelKey, level);
}

void StatsManager::SetCurrentIncomeUpgradeLevel(int level) {
    GameManager::Save().SaveValueAndSync(kIncomeLevelKey, level);
}

float StatsManager::BestHeight() const {
    return GameManager::Save().LoadValue<float>(kBestHeightKey);
}

void StatsManager::SetBestHeight(float height) {
    GameManager::Save().SaveValueAndSync(kBestHeightKey, height);
}

int StatsManager::CurrentBestRow() {
    return GameManager::Save().LoadValue<int>(kBestRowKey);
}

void StatsManager::SetCurrentBestRow(int row) {
    GameManager::Save().SaveValueAndSync(kBestRowKey, row);
}

void StatsManager::TryToSetRowRecord(int value) {
    if (CurrentBestRow() < value) SetCurrentBestRow(value);
}

int StatsManager::GiveCurrentTemperature() const {
    return SaturatingMultiply(heatBonusPerLevel, CurrentHeatUpgradeLevel());
}

float StatsManager::GiveCurrentIncomeMultiply() const {
    // Levels run from 0 to the number of Income prices, so the list needs one entry more than
    // there are prices; at() throws if it is too short.
    return incomeBonusLevelList.at(CurrentIncomeUpgradeLevel());
}

void StatsManager::ManipulateLevelSpeed(bool slow) {
    // Computed from the base speed, not the current one, so slowing twice still gives half.
    _speed = slow ? baseMovementSpeed * kSlowSpeedShare : baseMovementSpeed;
}

}  // namespace marlowfen
