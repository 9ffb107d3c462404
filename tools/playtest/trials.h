#pragma once

#include <cstdint>
#include <vector>

#include "sitting.h"

namespace marlowfen {

// Each trial prints its results as it plays. A run that goes wrong throws a std::runtime_error.

/// What the balance is judged by, of all the runs on one level.
struct LevelResults {
    RunResult careful;
    RunResult idle;
    RunResult upgraded;  ///< the careful player's, with every upgrade
};

/// Every level with every player, without upgrades and with all of them. Each level's random run is played a second
/// time, and must come out the same.
std::vector<LevelResults> PlayTable(const GameData& data, std::uint32_t seed);

struct Career {
    /// If all was bought, the last run is the one after the last purchase.
    std::vector<RunResult> runs;
    bool boughtAll = false;

    int RunsToBuyAll() const { return static_cast<int>(runs.size()) - 1; }
    /// Among the runs that it took to buy all.
    int Records() const;
    int LongestWaitForPurchase() const;
    int Hottest() const;
    int MostPets() const;
};

/// The careful player, from a fresh save.
Career PlayCareer(const GameData& data, std::uint32_t seed);

/// The random player, with seeds from `firstSeed` up. A seed also picks the run's level and upgrades, so one run can be
/// played again by itself.
void PlayRandomRuns(const GameData& data, std::uint32_t firstSeed, std::uint32_t count);

}  // namespace marlowfen
