#pragma once

#include <vector>

#include "core/single_behaviour.h"

namespace marlowfen {

/// The course's speed, the economy's tuning, and the player's upgrades and records. Every setter writes the save.
class StatsManager : public SingleBehaviour<StatsManager> {
public:
    /// What is left of the speed on ice and in a pet base.
    static constexpr float kSlowSpeedShare = 0.5f;

    /// In units a second.
    float baseMovementSpeed = 0;
    /// Entry i is the price of going from level i to the next, so the count is the highest level.
    std::vector<int> heatUpgradePrices;
    int heatBonusPerLevel = 0;
    std::vector<int> incomeUpgradePrices;
    /// The cash multiplier of each Income level, from level 0 to the highest.
    std::vector<float> incomeBonusLevelList;
    int heatPerBottle = 0;
    int heatPerTorch = 0;

    /// A stored level below 0 counts as 0, and one above the highest as the highest.
    static int CurrentHeatUpgradeLevel();
    static int CurrentIncomeUpgradeLevel();
    static void SetCurrentHeatUpgradeLevel(int level);
    static void SetCurrentIncomeUpgradeLevel(int level);

    /// The lowest world y that the ball has reached on any final wall.
    float BestHeight() const;
    void SetBestHeight(float height);

    static int CurrentBestRow();
    /// Keeps the larger of `value` and the stored best row.
    void TryToSetRowRecord(int value);

    int HeatPerBottle() const { return heatPerBottle; }
    int HeatPerTorch() const { return heatPerTorch; }
    /// The heat that the ball starts a run with.
    int GiveCurrentTemperature() const;
    float GiveCurrentIncomeMultiply() const;

    float LevelMovementSpeed() const { return _speed; }
    /// Half speed or full speed. Calls do not nest: the last one wins.
    void ManipulateLevelSpeed(bool slow);

private:
    static void SetCurrentBestRow(int row);

    void OnStart() override { _speed = baseMovementSpeed; }

    float _speed = 0;
};

}  // namespace marlowfen
