/*
 * Turns a folder of TOML files into segments by name, and rejects a feature that does not fit
 * where it stands. ReadSegment makes a Room from the segment's length, and the readers of gates,
 * pickups, ice and pet bases check their places against it; ice makes a smaller Room of its own
 * for what is frozen inside. Some depths follow from the course speed, so the same files can pass
 * at one speed and fail at another. How features of neighbouring segments affect each other is
 * left to FindLevelFault.
 */
#include "content/data/read_segments.h"

#include <fmt/format.h>

#include <set>

#include "content/data/course_geometry.h"
#include "content/data/read_tuning.h"
#include "content/data/table_reader.h"
#include "gameplay/course/heat_gate.h"
#include "pet_base/pet_base_gun.h"

namespace marlowfen {
namespace {

using namespace geometry;

constexpr float kLongestSegment = 200;
constexpr Limits<float> kLength{0, kLongestSegment};
// Only a coarse bound for places and steps; Room::Check then applies the real one.
constexpr Limits<float> kOffset{-kLongestSegment, kLongestSegment};
// Counted per list: a segment's torches, cash and bottles share one, and each block of ice has its
// own.
constexpr int kMostPickups = 200;
/// Each step punches the gate, and one punch must end before the next.
constexpr Limits<float> kAreaStepSeconds{HeatGate::kPunchSeconds + 0.01f, 10};

constexpr float kUsualAreaStepSeconds = 0.22f;
constexpr float kUsualMeltRate = 1;
constexpr float kUsualGunZ = 2;
constexpr int kUsualTransferMilliseconds = 4000;

/// The ground that a feature has to stay on.
struct Room {
    std::string_view name;
    float halfWidth = 0;
    Limits<float> z;
    /// Added to the message when a feature reaches too far.
    std::string farNote;

    /// For a feature whose depth comes from the speed.
    Room AtSpeed(float courseSpeed) const { return {name, halfWidth, z, SpeedNote(courseSpeed)}; }

    /// The feature is `width` wide about `place.x`, and reaches from `place.y` to `depth` beyond it.
    void Check(const TableReader& feature, Vec2 place, float width, float depth = 0) const {
        constexpr float kRounding = 1e-3f;
        // With a belt 2.45 to each side, a gate 2.2 wide may stand up to x = 1.35, since 1.35 +
        // 1.1 = 2.45.
        if (const float edge = std::abs(place.x) + width / 2; edge > halfWidth + kRounding) {
            feature.Fail(fmt::format("reaches {:g} from the middle, but {} allows {:g}", edge, name, halfWidth));
        }
        // Both ends are tested because the depth may be negative: a heat gate's carpet lies before
        // it.
        for (const float end : {place.y, place.y + depth}) {
            if (end >= z.low - kRounding && end <= z.high + kRounding) continue;
            feature.Fail(fmt::format("reaches z {:g}, but {} allows {:g} to {:g}{}", end, name, z.low, z.high,
                                     end > z.high ? farNote : ""));
        }
    }
};

Vec2 ReadPlace(TableReader& feature) {
    return {feature.Number("x", kOffset, 0), feature.Number("z", kOffset)};
}

void ReadRows(TableReader& owner, std::string_view key, PickupKind kind, const Room& room,
              std::vector<PickupData>& pickups) {
    owner.Tables(key, [&](TableReader& row) {
        const Vec2 first = ReadPlace(row);
        const int count = row.Integer("count", {1, kMostPickups}, 1);
        const Vec2 step{row.Number("step_x", kOffset, 0), row.Number("step_z", kOffset, 0)};
        if (count > 1 && step == Vec2{0}) row.Fail("a row needs 'step_x' or 'step_z'");
        // Tested before any item of the row is added. The list may already hold items from other
        // rows and kinds.
        if (std::ssize(pickups) + count > kMostPickups) {
            row.Fail(fmt::format("more than {} pickups in {}", kMostPickups, room.name));
        }
        // From z = 10 with a count of 3 and step_z = 2, the items lie at 10, 12 and 14.
        for (int i = 0; i < count; ++i) {
            pickups.push_back({kind, first + static_cast<float>(i) * step});
            room.Check(row, pickups.back().place, kPickupSize);
        }
    });
}

HeatGateData ReadHeatGate(TableReader& table, const Room& room) {
    HeatGateData gate{.place = ReadPlace(table), .value = table.Integer("heat", {-kMostHeat, kMostHeat})};
    if (table.Has("area")) {
        table.Table("area", [&](TableReader& area) {
            gate.area = {.length = area.Number("length", {1, kLongestSegment}),
                         .secondsPerStep = area.Number("seconds_per_step", kAreaStepSeconds, kUsualAreaStepSeconds)};
        });
    }
    // A carpet of 6 that ends at a gate at z = 10 begins at z = 4, so a gate must stand at least
    // its carpet's length into the segment.
    room.Check(table, gate.place, kGateWidth, gate.area ? -gate.area->length : 0);
    return gate;
}

ScaleGateData ReadScaleGate(TableReader& table, const Room& room) {
    // A scale above kLargestBallScale would break the clearances that the level rules reckon from
    // it.
    const ScaleGateData gate{.place = ReadPlace(table), .scale = table.Number("scale", {0.5f, kLargestBallScale})};
    room.Check(table, gate.place, kGateWidth);
    return gate;
}

IceData ReadIce(TableReader& table, const Room& room, float courseSpeed) {
    IceData ice{.place = ReadPlace(table),
                .width = table.Number("width", {1, 2 * kBeltHalfWidth}, kGateWidth),
                .health = table.Integer("health", {1, kMostHeat}),
                .meltRate = table.Number("melt_rate", {0.1f, 10}, kUsualMeltRate)};
    const float depth = IceDepth(courseSpeed, ice.meltRate);
    room.AtSpeed(courseSpeed).Check(table, ice.place, ice.width, depth);

    // An item that touched the trigger at rest would be freed before the run began.
    const Room inside{
        "the ice", ice.width / 2, {kIceTriggerDepth + kPickupSize, depth - kPickupSize / 2}, SpeedNote(courseSpeed)};
    // Items are placed from the near face, so a block 4 deep takes them from z = 1.2 to 3.65. One
    // less than about 1.55 deep has no room for any.
    ReadRows(table, "cash", PickupKind::Cash, inside, ice.frozen);
    ReadRows(table, "bottles", PickupKind::Bottle, inside, ice.frozen);
    return ice;
}

PetBaseData ReadPetBase(TableReader& table, const Room& room, float courseSpeed) {
    PetBaseData base{
        .z = table.Number("z", kLength, kUsualGunZ),
        .heat = table.Integer("heat", {0, kMostHeat}),
        .transferMilliseconds = table.Integer("transfer_milliseconds", {0, 60'000}, kUsualTransferMilliseconds)};
    table.Tables("pens", [&](TableReader& pen) {
        base.pens.push_back({pen.Integer("needs", {1, kMostHeat}), pen.Integer("pet_heat", {1, kMostHeat})});
    });
    // Also catches a missing 'pens', for which Tables adds none.
    if (base.pens.size() != kPenCount) table.FailAt("pens", fmt::format("a pet base needs {} pens", kPenCount));

    const float depth = PetBaseDepth(courseSpeed, base.transferMilliseconds);
    // Comes before the check on the segment, since a longer segment would not bring the pens
    // within the gun's reach.
    if (depth > PetBaseGun::kRange) {
        table.Fail(fmt::format("so long a transfer puts the pens {:g} from the gun, which reaches {:g}{}", depth,
                               PetBaseGun::kRange, SpeedNote(courseSpeed)));
    }
    room.AtSpeed(courseSpeed).Check(table, {0, base.z}, 0, depth);
    return base;
}

SegmentData ReadSegment(TableReader& table, const std::string& name, float courseSpeed) {
    SegmentData segment{.name = name, .length = table.Number("length", kLength), .finalWall = table.Flag("final_wall")};
    const Room room{"the segment", kBeltHalfWidth, {0, segment.length}};
    table.Tables("gates", [&](TableReader& gate) { segment.heatGates.push_back(ReadHeatGate(gate, room)); });
    table.Tables("scale_gates", [&](TableReader& gate) { segment.scaleGates.push_back(ReadScaleGate(gate, room)); });
    ReadRows(table, "torches", PickupKind::Torch, room, segment.pickups);
    ReadRows(table, "cash", PickupKind::Cash, room, segment.pickups);
    ReadRows(table, "bottles", PickupKind::Bottle, room, segment.pickups);
    table.Tables("ice", [&](TableReader& ice) { segment.ice.push_back(ReadIce(ice, room, courseSpeed)); });
    if (table.Has("pet_base")) {
        table.Table("pet_base", [&](TableReader& base) { segment.petBase = ReadPetBase(base, room, courseSpeed); });
    }
    return segment;
}

// A sorted set, because a directory is listed in no fixed order: with several faults in the
// folder, the same one is then reported first each time.
std::set<std::filesystem::path> SegmentFiles(const std::filesystem::path& folder) {
    std::set<std::filesystem::path> files;
    std::error_code error;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder, error)) {
        // Editors leave hidden lock files beside what they have open.
        if (file.extension() == ".toml" && !file.filename().string().starts_with('.')) files.insert(file);
    }
    // If the folder cannot be opened, the iterator starts at its end, the loop does nothing and
    // the error is reported here.
    if (error) FailAsset(folder, 0, "cannot be read: " + error.message());
    return files;
}

}  // namespace

SegmentsByName ReadSegments(const std::filesystem::path& folder, float courseSpeed) {
    SegmentsByName segments;
    std::map<std::string, std::string> homes;
    for (const std::filesystem::path& file : SegmentFiles(folder)) {
        TableReader::ReadFile(file, [&](TableReader& root) {
            for (const std::string& name : root.Keys()) {
                // Levels know a segment by name alone, so names must differ across the whole
                // folder. emplace keeps the first entry, so home->second is the file that had the
                // name already.
                if (const auto [home, isNew] = homes.emplace(name, file.filename()); !isNew) {
                    root.FailAt(name, fmt::format("{} already has a segment '{}'", home->second, name));
                }
                root.Table(name, [&](TableReader& table) { segments[name] = ReadSegment(table, name, courseSpeed); });
            }
        });
    }
    return segments;
}

}  // namespace marlowfen
