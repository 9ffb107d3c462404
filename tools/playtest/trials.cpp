/*
 * Runs whole games and prints their results as tables, for judging the balance and finding faults.
 * The table and the random runs give each run a new sitting with one level and a budget, so runs
 * do not affect one another, while a career keeps one sitting throughout. Seeds are derived from
 * the caller's, so that a run can be repeated.
 */
#include "trials.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include "players/survey.h"

namespace marlowfen {
namespace {

using Style = Player::Style;

// NameOf uses the value of a Style as an index, so the order here must be that of its enumerators.
constexpr std::array kStyleNames{"careful", "idle", "worst", "random"};
constexpr std::string_view kHeadings = "course finish heat   cash pets depth";

const char* NameOf(Style style) {
    return kStyleNames.at(static_cast<std::size_t>(style));
}

std::string Columns(const RunResult& run) {
    return fmt::format("{:5.1f}s {:5.1f}s {:4} {:6.1f} {:4} {:5.1f}", run.courseSeconds, run.finishSeconds, run.heat,
                       run.cash, run.pets, run.depth);
}

float PriceOfAll(const Tuning& tuning) {
    return static_cast<float>(std::reduce(tuning.heatPrices.begin(), tuning.heatPrices.end()) +
                              std::reduce(tuning.incomePrices.begin(), tuning.incomePrices.end()));
}

/// One run in a game that has only this level, after the player has spent `budget` on upgrades.
RunResult PlayAlone(const GameData& data, const LevelData& level, Style style, float budget, std::uint32_t seed) {
    // With a single level in the data, the next level to play can only be this one. The sitting
    // keeps a reference to this copy, so it is declared outside the try block and outlives it.
    const GameData game{data.tuning, {level}, data.worlds};
    try {
        Sitting sitting(game, style, seed);
        // Cash goes through a singleton, so the sitting must exist first, and PlayRun shops before
        // it plays, so the cash must come before that.
        Sitting::Grant(budget);
        return sitting.PlayRun();
    } catch (const std::exception& fault) {
        throw std::runtime_error(
            fmt::format("{} ({} player, ${:g} for upgrades, seed {})", fault.what(), NameOf(style), budget, seed));
    }
}

}  // namespace

std::vector<LevelResults> PlayTable(const GameData& data, std::uint32_t seed) {
    fmt::print("{:29} {:39} {}\n", "", "without upgrades", "with all upgrades");
    fmt::print("{:21} {:7} {}  | {}\n", "level", "player", kHeadings, kHeadings);
    std::vector<LevelResults> table;
    for (const LevelData& level : data.levels) {
        LevelResults& results = table.emplace_back();
        for (const Style style : {Style::Careful, Style::Idle, Style::Worst, Style::Random}) {
            // The table already holds this level's row, so with a seed of 100 the first level
            // plays with 101 and the second with 102. The players on one level share a seed.
            const auto runSeed = static_cast<std::uint32_t>(seed + table.size());
            const RunResult plain = PlayAlone(data, level, style, 0, runSeed);
            const RunResult upgraded = PlayAlone(data, level, style, PriceOfAll(data.tuning), runSeed);
            const std::string title = style == Style::Careful ? fmt::format("{:2} {}", table.size(), level.name) : "";
            fmt::print("{:21} {:7} {}  | {}\n", title, NameOf(style), Columns(plain), Columns(upgraded));

            // This replaces the whole row, so the careful player has to come before the idle one
            // in the list of styles, or the idle result would be lost.
            if (style == Style::Careful) results = {.careful = plain, .upgraded = upgraded};
            if (style == Style::Idle) results.idle = plain;
            // The comparison covers every field and is exact, floats included, so even a tiny
            // drift between the two runs fails.
            if (style == Style::Random && PlayAlone(data, level, style, 0, runSeed) != plain) {
                throw std::runtime_error(level.name + ": the same seed gave two different runs");
            }
        }
    }
    return table;
}

int Career::Records() const {
    // Leaves out the last run, as RunsToBuyAll does. The list must not be empty.
    return static_cast<int>(std::count_if(runs.begin(), runs.end() - 1, std::mem_fn(&RunResult::record)));
}

int Career::LongestWaitForPurchase() const {
    int longest = 0;
    int wait = 0;
    for (const RunResult& run : runs) {
        // The wait is compared before this run is added to it, so runs after the last purchase do
        // not count. Purchases of 0, 0, 0, 2, 1 give 3, for the three runs before the first
        // purchase.
        longest = std::max(longest, wait);
        wait = run.purchases > 0 ? 1 : wait + 1;
    }
    return longest;
}

int Career::Hottest() const {
    // Needs at least one run, because the maximum of an empty range is undefined.
    return std::ranges::max(runs, {}, &RunResult::hottest).hottest;
}

int Career::MostPets() const {
    return std::ranges::max(runs, {}, &RunResult::pets).pets;
}

Career PlayCareer(const GameData& data, std::uint32_t seed) {
    Sitting sitting(data, Style::Careful, seed);
    // Braced initializers run from left to right, so the upgrades are checked after the career has
    // been played and while its sitting is still alive.
    Career career{.runs = sitting.PlayCareer(), .boughtAll = AllUpgradesBought()};

    fmt::print("\n{:22} bought {}\n", "career", kHeadings);
    for (int number = 1; const RunResult& run : career.runs) {
        fmt::print("{:3} {:18} {:6} {}{}\n", number++, run.level, run.purchases, Columns(run),
                   run.record ? " record" : "");
    }
    fmt::print("\n{} bought in {} runs, with at most {} between purchases; {} records; hottest ball {}; most pets {}\n",
               career.boughtAll ? "All" : "Not all", career.RunsToBuyAll(), career.LongestWaitForPurchase(),
               career.Records(), career.Hottest(), career.MostPets());
    return career;
}

void PlayRandomRuns(const GameData& data, std::uint32_t firstSeed, std::uint32_t count) {
    RunResult deepest;
    // Testing for inequality lets the seeds wrap around: from 4294967295 with a count of 2, it
    // plays that seed and then 0. A count of 0 plays nothing.
    for (std::uint32_t seed = firstSeed; seed != firstSeed + count; ++seed) {
        // The budget comes from the seed alone, in whole units between nothing and the price of
        // all upgrades.
        const float budget = std::round(Random(seed).Range(0, PriceOfAll(data.tuning)));
        // With 5 levels, seed 17 plays the level at index 2.
        const RunResult run = PlayAlone(data, data.levels[seed % data.levels.size()], Style::Random, budget, seed);
        if (run.depth > deepest.depth) deepest = run;
    }
    fmt::print("{} random runs finished; the deepest sank {:.1f} in {}\n", count, deepest.depth, deepest.level);
}

}  // namespace marlowfen
