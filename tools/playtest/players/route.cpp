#include "players/route.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "gameplay/steering.h"

namespace marlowfen {
namespace {

// The course ahead is a grid. A row is as long as the ball takes to move over by one track.
constexpr int kTracks = 15;
constexpr int kRows = 60;
constexpr float kTrackWidth = 2 * kLaneHalfWidth / (kTracks - 1);

constexpr float kMargin = 0.25f;
// Too small to outweigh any prospect: they only keep the line calm, and through the middle of what it takes.
constexpr float kSwerveCost = 0.002f;
constexpr float kOffCenterCost = 0.05f;

using Row = std::array<float, kTracks>;

float TrackX(int track) {
    return static_cast<float>(track) * kTrackWidth - kLaneHalfWidth;
}

void Mark(Row& row, const Prospect& prospect) {
    const bool wanted = prospect.worth > 0;
    for (int track = 0; track < kTracks; ++track) {
        const float offset = std::abs(TrackX(track) - prospect.x);
        if (offset > prospect.reach + (wanted ? -kMargin : kMargin)) continue;
        row[track] += prospect.worth - (wanted ? offset * kOffCenterCost : 0);
    }
}

struct Move {
    int track;
    float worth;
};

Move BestMove(const Row& next, int from) {
    Move best{from, next[from]};
    for (const int to : {from - 1, from + 1}) {
        if (to >= 0 && to < kTracks && next[to] - kSwerveCost > best.worth) best = {to, next[to] - kSwerveCost};
    }
    return best;
}

}  // namespace

float NextStop(std::span<const Prospect> prospects, float x, float courseSpeed) {
    const float rowLength = courseSpeed * kTrackWidth / kThumbSpeed;
    std::array<Row, kRows> rows{};
    for (const Prospect& prospect : prospects) {
        const float row = prospect.z / rowLength;
        if (row >= 0 && row < kRows) Mark(rows[static_cast<int>(row)], prospect);
    }
    // From the horizon back, each cell gains the most that can be had after it.
    for (int row = kRows - 2; row >= 0; --row) {
        for (int track = 0; track < kTracks; ++track) rows[row][track] += BestMove(rows[row + 1], track).worth;
    }
    const int track = static_cast<int>(std::lround((x + kLaneHalfWidth) / kTrackWidth));
    return TrackX(BestMove(rows[0], std::clamp(track, 0, kTracks - 1)).track);
}

}  // namespace marlowfen
