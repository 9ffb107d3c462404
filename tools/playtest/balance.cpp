/*
 * Compares the results of played levels and of a whole career with fixed design aims, and words
 * each miss as a line of text. JudgeBalance passes one Verdict through JudgeLevel for each level
 * and then JudgeCareer, so the misses come in that order. Most figures are measured ones, but the
 * depth of the wall is held against a computed ceiling, which DepthCeiling builds by carrying heat
 * from segment to segment through HeatCeiling.
 */
#include "balance.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "content/data/course_geometry.h"

namespace marlowfen {
namespace {

// Both bounds belong to the aim, and one that is left out stays open: {.most = 40} accepts 0 to
// 40.
struct Aim {
    double least = 0;
    double most = HUGE_VAL;
};

constexpr Aim kCourseSeconds{20, 45};
constexpr Aim kFinishSeconds{5, 25};
constexpr Aim kFirstRunSeconds{.most = 40};
constexpr double kCarefulHeatOverIdle = 2;
constexpr Aim kRunsToBuyAll{25, 50};
constexpr Aim kRunsBetweenPurchases{.most = 3};
constexpr double kRunsPerRecord = 3;

class Verdict {
public:
    std::vector<std::string> misses;

    void Expect(const std::string& subject, std::string_view figure, double value, Aim aim) {
        if (value >= aim.least && value <= aim.most) return;
        const bool low = value < aim.least;
        misses.push_back(fmt::format("{}: {} is {:.4g}, and should be at {} {:.4g}", subject, figure, value,
                                     low ? "least" : "most", low ? aim.least : aim.most));
    }
};

/// More than any line through the segment can give: every torch, then the best gate of each row with its whole carpet.
float HeatCeiling(const SegmentData& segment, const Tuning& tuning, float heat) {
    // One piece of ice makes the whole segment count as slow, which gives the ball more time on
    // each carpet and so keeps the result a ceiling.
    const float speed = segment.ice.empty() ? tuning.courseSpeed : geometry::SlowSpeed(tuning.courseSpeed);
    heat += static_cast<float>(std::ranges::count(segment.pickups, PickupKind::Torch, &PickupData::kind) *
                               tuning.heatPerTorch);
    // Gates share a row only if their y is exactly equal. The map also sorts the rows, which
    // matters because the growth on a carpet depends on the heat gathered before it.
    std::map<float, std::vector<HeatGateData>> rows;
    for (const HeatGateData& gate : segment.heatGates) rows[gate.place.y].push_back(gate);
    for (const auto& [z, gates] : rows) {
        const float growthPerStep = std::max(1.0f, heat / BallHandler::kHeatPerDamage);
        // Starting at 0 lets a row in which no gate gains anything be passed without loss.
        float best = 0;
        for (const HeatGateData& gate : gates) {
            // Only whole steps count: a carpet 9 long, at speed 4 and 0.5 seconds a step, gives
            // floor(4.5) = 4.
            const float steps = gate.area ? std::floor(gate.area->length / speed / gate.area->secondsPerStep) : 0;
            best = std::max(best, static_cast<float>(gate.value) + steps * growthPerStep);
        }
        heat += best;
    }
    return heat;
}

// Starts with the heat of all upgrades, adds what each segment can give, and lets every point of
// heat last one tick of the wall. Heat 100, 6 frames a tick, 0.02 seconds a frame and a sink speed
// of 1.5 would give 100 * 6 * 0.02 * 1.5 = 18.
float DepthCeiling(const LevelData& level, const Tuning& tuning) {
    auto heat = static_cast<float>(tuning.heatPerLevel * std::ssize(tuning.heatPrices));
    for (const SegmentData& segment : level.segments) heat = HeatCeiling(segment, tuning, heat);
    return heat * geometry::FramesOfDelay(tuning.wall.tickMilliseconds) * HeadlessGame::kStep * tuning.wall.sinkSpeed;
}

void JudgeLevel(Verdict& verdict, const LevelData& level, const Tuning& tuning, const LevelResults& results) {
    for (const RunResult& run : {results.careful, results.upgraded}) {
        verdict.Expect(level.name, "the course's time", run.courseSeconds, kCourseSeconds);
        verdict.Expect(level.name, "the finish's time", run.finishSeconds, kFinishSeconds);
    }
    verdict.Expect(level.name, "the careful player's heat, against the idle one's,", results.careful.heat,
                   {.least = kCarefulHeatOverIdle * results.idle.heat});
    verdict.Expect(level.name, "the depth that the hottest ball might sink", DepthCeiling(level, tuning),
                   {.most = tuning.wall.depth});
}

// The career must hold at least two runs, as the second one's record tells what the first one's
// cash bought.
void JudgeCareer(Verdict& verdict, const Tuning& tuning, const Career& career) {
    const std::string subject = "The career";
    const RunResult& first = career.runs.front();
    verdict.Expect(subject, "the first run's time", first.courseSeconds + first.finishSeconds, kFirstRunSeconds);
    verdict.Expect(subject, "what the first run buys", career.runs.at(1).purchases, {.least = 1});
    verdict.Expect(subject, "the number of runs to buy all", career.RunsToBuyAll(), kRunsToBuyAll);
    verdict.Expect(subject, "the longest wait for a purchase", career.LongestWaitForPurchase(), kRunsBetweenPurchases);
    verdict.Expect(subject, "the number of records", career.Records(),
                   {.least = career.RunsToBuyAll() / kRunsPerRecord});
    verdict.Expect(subject, "the hottest ball, against the top tier,", career.Hottest(),
                   {.least = static_cast<double>(tuning.tiers.back().heat)});
    verdict.Expect(subject, "the most pets", career.MostPets(), {.least = BallHandler::kMaxPetBalls});
}

}  // namespace

std::vector<std::string> JudgeBalance(const GameData& data, const std::vector<LevelResults>& table,
                                      const Career& career) {
    Verdict verdict;
    // Row i of the table must belong to level i of the data, and the table must not be longer than
    // the list of levels.
    for (std::size_t i = 0; i < table.size(); ++i) JudgeLevel(verdict, data.levels[i], data.tuning, table[i]);
    JudgeCareer(verdict, data.tuning, career);
    return verdict.misses;
}

}  // namespace marlowfen
