/*
 * Builds the whole GameData from the asset files in an order where each stage uses what an earlier
 * one gave. The tuning comes first, because its course speed sets how deep ice and pet bases are;
 * the segments are checked against that speed, and the levels then look them up by name. The
 * worlds depend on none of these. A fault leaves as an exception, so a caller gets either complete
 * data or none.
 */
#include "content/data/read_game_data.h"

#include <fmt/format.h>

#include "content/data/level_rules.h"
#include "content/data/read_segments.h"
#include "content/data/read_tuning.h"
#include "content/data/table_reader.h"

namespace marlowfen {
namespace {

LevelData ReadLevel(TableReader& table, const SegmentsByName& segments, float courseSpeed) {
    constexpr std::string_view kList = "segments";
    LevelData level{.name = table.Text("name")};
    for (const std::string& name : table.Texts(kList)) {
        if (!segments.contains(name)) {
            // One segment is added for each name, so the size so far is also the index of the name
            // at fault.
            table.FailAt(kList, level.segments.size(), fmt::format("unknown segment '{}'", name));
        }
        // A copy, so a level may name the same segment several times.
        level.segments.push_back(segments.at(name));
    }
    // Must come before FindLevelFault, which takes the last index as size() - 1 and would wrap
    // around on an empty list.
    if (level.segments.empty()) table.FailAt(kList, "a level needs at least a final wall");
    if (const auto fault = FindLevelFault(level, courseSpeed)) {
        const std::string& name = level.segments[fault->segment].name;
        table.FailAt(kList, fault->segment, fmt::format("segment '{}' {}", name, fault->reason));
    }
    return level;
}

Color ReadColor(TableReader& table, std::string_view key) {
    const std::vector<float> channels = table.Numbers(key, {0, 1});
    if (channels.size() != 4) table.FailAt(key, fmt::format("'{}' needs red, green, blue and opacity", key));
    return {channels[0], channels[1], channels[2], channels[3]};
}

ScriptableWorld ReadWorld(TableReader& table) {
    constexpr Limits<int> kAmount{0, 1'000'000};
    return {.baseColor = ReadColor(table, "base_color"),
            .emissionColor = ReadColor(table, "emission_color"),
            .baseGunValuePickupValue = table.Integer("gun_pickup_value", kAmount),
            .baseRateOfFireInMilliseconds = table.Integer("rate_of_fire_milliseconds", kAmount),
            .rateOfFireBonusPerLevel = table.Integer("rate_of_fire_bonus_per_level", kAmount),
            .baseBulletRangeInMilliseconds = table.Integer("bullet_range_milliseconds", kAmount),
            .bulletRangeBonusPerLevel = table.Integer("bullet_range_bonus_per_level", kAmount)};
}

}  // namespace

GameData ReadGameData(const std::filesystem::path& assetsFolder) {
    GameData data{.tuning = ReadTuning(assetsFolder / "tuning.toml")};
    const float courseSpeed = data.tuning.courseSpeed;
    const SegmentsByName segments = ReadSegments(assetsFolder / "segments", courseSpeed);

    const std::filesystem::path levelsFile = assetsFolder / "levels.toml";
    TableReader::ReadFile(levelsFile, [&](TableReader& root) {
        root.Tables("level",
                    [&](TableReader& level) { data.levels.push_back(ReadLevel(level, segments, courseSpeed)); });
    });
    if (data.levels.empty()) FailAsset(levelsFile, 1, "the game needs at least one [[level]]");

    TableReader::ReadFile(assetsFolder / "worlds.toml", [&](TableReader& root) {
        root.Tables("world", [&](TableReader& world) { data.worlds.push_back(ReadWorld(world)); });
    });
    return data;
}

}  // namespace marlowfen
