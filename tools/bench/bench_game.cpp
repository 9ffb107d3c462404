/*
 * Picks or builds the levels that put the most load on the benchmarks.
 */
#include "bench_game.h"

#include <algorithm>

namespace marlowfen {

// The result refers into `data`, which must outlive it and hold at least one level. The first
// level wins a tie.
const LevelData& BusiestLevel(const GameData& data) {
    return *std::ranges::max_element(data.levels, {}, [](const LevelData& level) {
        std::size_t things = 0;
        for (const SegmentData& segment : level.segments) {
            things += segment.pickups.size() + segment.heatGates.size() + segment.scaleGates.size();
            // A block of ice counts once itself and once for each thing frozen in it.
            for (const IceData& ice : segment.ice) things += 1 + ice.frozen.size();
        }
        return things;
    });
}

LevelData FullFinish() {
    constexpr int kHeat = 600;
    const PenData pen{.neededHeat = 10, .petHeat = kHeat};
    const PetBaseData base{.z = 4, .heat = 100, .transferMilliseconds = 4000, .pens = {pen, pen, pen}};
    return {.segments = {{.length = 36, .petBase = base},
                         {.length = 16, .heatGates = {{.place = {0, 8}, .value = kHeat}}, .finalWall = true}}};
}

}  // namespace marlowfen
