#include "content/data/level_rules.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/data/course_geometry.h"
#include "content/data/read_tuning.h"
#include "pet_base/pet_base_heat_bottle.h"

namespace marlowfen {
namespace {

using namespace geometry;

/// Kept free at the start of a level, where the ball waits in the menu.
constexpr float kMenuClearance = 2;
/// Lets the largest ball get clear of the ice's trigger before it touches the pet base's.
constexpr float kGapAfterIce = kLargestBallScale + 2 * kIceTriggerDepth;

enum class Feature { Bottle, Ice, PetBase, Other };

/// The stretch of the whole course that a feature takes up.
struct Stretch {
    Feature feature;
    std::size_t segment;
    float near;
    float far;
};

/// Leaving one block restores full speed even while another melts, and the trigger of that one, which stays with the
/// ball, then travels beyond its far face. `course` is nearest first, so that this passes along a row of blocks.
void LengthenCrowdedIce(std::vector<Stretch>& course) {
    for (Stretch& ice : course) {
        const auto crowds = [&](const Stretch& other) {
            return &other != &ice && other.feature == Feature::Ice && other.near < ice.far + kGapAfterIce &&
                   ice.near < other.far + kGapAfterIce;
        };
        if (ice.feature == Feature::Ice && std::ranges::any_of(course, crowds)) {
            ice.far = ice.near + (ice.far - ice.near) / StatsManager::kSlowSpeedShare;
        }
    }
}

/// Every feature of a level, nearest first.
std::vector<Stretch> LayOut(const LevelData& level, float courseSpeed) {
    std::vector<Stretch> course;
    float start = 0;
    for (std::size_t index = 0; const SegmentData& segment : level.segments) {
        const auto add = [&](Feature feature, float z, float depth = 0) {
            course.push_back({feature, index, start + z, start + z + depth});
        };
        const auto addPickups = [&](const std::vector<PickupData>& pickups, float z) {
            for (const auto& [kind, place] : pickups) {
                add(kind == PickupKind::Bottle ? Feature::Bottle : Feature::Other, z + place.y);
            }
        };
        for (const HeatGateData& gate : segment.heatGates) {
            const float area = gate.area ? gate.area->length : 0;
            add(Feature::Other, gate.place.y - area, area);
        }
        for (const ScaleGateData& gate : segment.scaleGates) add(Feature::Other, gate.place.y);
        addPickups(segment.pickups, 0);
        for (const IceData& ice : segment.ice) {
            add(Feature::Ice, ice.place.y, IceDepth(courseSpeed, ice.meltRate));
            addPickups(ice.frozen, ice.place.y);
        }
        if (const auto& base = segment.petBase) {
            add(Feature::PetBase, base->z, PetBaseDepth(courseSpeed, base->transferMilliseconds));
        }
        if (segment.finalWall) add(Feature::Other, segment.length - kFinishTriggerLead);
        start += segment.length;
        ++index;
    }
    std::ranges::stable_sort(course, {}, &Stretch::near);
    LengthenCrowdedIce(course);
    return course;
}

/// A bottle must land on its belt ahead of the collector, even when the largest ball only clips it from behind.
float BottleLead(float courseSpeed) {
    const float landing = PetBaseHeatBottle::kBeltStart.z + PetBaseHeatBottle::kJumpSeconds * courseSpeed;
    return landing + (kLargestBallScale + kPickupSize) / 2 - kCollectorDistance;
}

std::optional<std::string> BottleFault(const Stretch& bottle, const std::vector<Stretch>& course, float courseSpeed) {
    const auto base = std::ranges::find_if(
        course, [&](const Stretch& other) { return other.feature == Feature::PetBase && other.near >= bottle.near; });
    if (base == course.end()) return "has a bottle with no pet base after it";
    const float lead = base->near - bottle.near;
    if (lead >= BottleLead(courseSpeed)) return std::nullopt;
    return fmt::format("has a bottle only {:g} before the pet base, and it takes {:g} to get there{}", lead,
                       BottleLead(courseSpeed), SpeedNote(courseSpeed));
}

// Leaving ice restores full speed, which in a transfer would carry the hidden ball past the pens and the finish.
std::optional<std::string> IceFault(const Stretch& ice, const std::vector<Stretch>& course, float courseSpeed) {
    const bool tooNear = std::ranges::any_of(course, [&](const Stretch& other) {
        return other.feature == Feature::PetBase && ice.far + kGapAfterIce > other.near && ice.near < other.far;
    });
    if (!tooNear) return std::nullopt;
    return fmt::format(
        "has ice in a pet base or less than {:g} before one; close to other ice, a block counts as twice as deep{}",
        kGapAfterIce, SpeedNote(courseSpeed));
}

bool LiesInPetBase(const Stretch& thing, const std::vector<Stretch>& course) {
    return std::ranges::any_of(course, [&](const Stretch& base) {
        return base.feature == Feature::PetBase && thing.far > base.near && thing.near < base.far;
    });
}

}  // namespace

std::optional<LevelFault> FindLevelFault(const LevelData& level, float courseSpeed) {
    const std::size_t last = level.segments.size() - 1;
    float finish = -kFinishTriggerLead;
    for (std::size_t index = 0; index <= last; ++index) {
        const SegmentData& segment = level.segments[index];
        if (segment.finalWall && index < last) return {{index, "has a final wall, but is not the level's last"}};
        finish += segment.length;
    }
    if (!level.segments[last].finalWall) return {{last, "ends the level, but has no final wall"}};

    const std::vector<Stretch> course = LayOut(level, courseSpeed);
    for (const Stretch& stretch : course) {
        std::optional<std::string> reason;
        if (stretch.near < kMenuClearance) {
            reason =
                fmt::format("puts something in the level's first {:g} units, where the ball waits", kMenuClearance);
        } else if (stretch.feature == Feature::Bottle) {
            reason = BottleFault(stretch, course, courseSpeed);
        } else if (stretch.feature == Feature::Ice) {
            reason = IceFault(stretch, course, courseSpeed);
        } else if (stretch.feature == Feature::PetBase && stretch.far > finish) {
            reason = "has pens beyond the finish, which the hidden ball would miss" + SpeedNote(courseSpeed);
        }
        if (!reason && stretch.feature != Feature::PetBase && LiesInPetBase(stretch, course)) {
            reason = "puts something between a pet base's gun and its pens, where it would block the aim" +
                     SpeedNote(courseSpeed);
        }
        if (reason) return {{stretch.segment, *reason}};
    }
    return std::nullopt;
}

}  // namespace marlowfen
