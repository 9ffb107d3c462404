/*
 * Fills one Tuning from a single file, table by table, and stops at the first value out of range.
 * No key has a fallback, so each must be in the file. Limits on single values stand at the calls
 * that read them; rules that bind several values, such as rising tiers and enough multipliers, are
 * checked as soon as those are read. SpeedNote lets the checks on segments and levels name the
 * speed as a possible cause.
 */
#include "content/data/read_tuning.h"

#include <fmt/format.h>

#include <map>

#include "content/data/table_reader.h"

namespace marlowfen {
namespace {

constexpr Limits<int> kHeat{0, kMostHeat};
constexpr Limits<int> kPrice{0, 1'000'000};

BallLook ReadLook(TableReader& tier) {
    static const std::map<std::string, BallLook> kLooks{
        {"stone", BallLook::Stone}, {"iron", BallLook::Iron},   {"copper", BallLook::Copper},
        {"gold", BallLook::Gold},   {"magma", BallLook::Magma}, {"white_heat", BallLook::WhiteHeat},
    };
    const std::string name = tier.Text("look");
    if (!kLooks.contains(name)) tier.FailAt("look", fmt::format("unknown look '{}'", name));
    return kLooks.at(name);
}

std::vector<TierData> ReadTiers(TableReader& ball) {
    std::vector<TierData> tiers;
    ball.Tables("tiers", [&](TableReader& tier) {
        const int heat = tier.Integer("heat", kHeat);
        if (tiers.empty() && heat != 0) tier.Fail("the first tier must begin at heat 0");
        // Equal heats are refused too: 0, 50, 200 passes, but 0, 50, 50 does not.
        if (!tiers.empty() && heat <= tiers.back().heat) tier.Fail("each tier must be hotter than the one before");
        tiers.push_back({heat, ReadLook(tier)});
    });
    // Reached with a missing 'tiers' as well as an empty one, since Tables then makes no calls.
    if (tiers.empty()) ball.FailAt("tiers", "the ball needs at least one tier");
    return tiers;
}

}  // namespace

Tuning ReadTuning(const std::filesystem::path& file) {
    Tuning tuning;
    TableReader::ReadFile(file, [&](TableReader& root) {
        // The depth of ice is in proportion to this speed, so it must stay above 0.
        root.Table("course", [&](TableReader& course) { tuning.courseSpeed = course.Number("speed", {1, 30}); });
        root.Table("ball", [&](TableReader& ball) {
            tuning.steeringSensitivity = ball.Number("steering_sensitivity", {0.1f, 100});
            tuning.tiers = ReadTiers(ball);
        });
        root.Table("heat_upgrade", [&](TableReader& upgrade) {
            tuning.heatPrices = upgrade.Integers("prices", kPrice);
            tuning.heatPerLevel = upgrade.Integer("heat_per_level", kHeat);
        });
        root.Table("income_upgrade", [&](TableReader& upgrade) {
            tuning.incomePrices = upgrade.Integers("prices", kPrice);
            tuning.incomeMultipliers = upgrade.Numbers("multipliers", {0, 1000});
            // Three prices need at least four multipliers; more than that are accepted.
            if (tuning.incomeMultipliers.size() <= tuning.incomePrices.size()) {
                upgrade.FailAt("multipliers", "too few multipliers: one for the start, then one for each price");
            }
        });
        root.Table("pickups", [&](TableReader& pickups) {
            tuning.heatPerTorch = pickups.Integer("heat_per_torch", kHeat);
            tuning.heatPerBottle = pickups.Integer("heat_per_bottle", kHeat);
        });
        root.Table("wall", [&](TableReader& wall) {
            tuning.wall = {.tickMilliseconds = wall.Integer("tick_milliseconds", {1, 1000}),
                           .sinkSpeed = wall.Number("sink_speed", {0.1f, 10}),
                           .depth = wall.Number("depth", {1, 200})};
        });
    });
    return tuning;
}

std::string SpeedNote(float courseSpeed) {
    // Begins with a space, so that callers can append it straight to their message.
    return fmt::format(" (with speed = {:g} in tuning.toml)", courseSpeed);
}

}  // namespace marlowfen
