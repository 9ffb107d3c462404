#pragma once

#include <vector>

#include "content/data/game_data.h"
#include "engine/scene/scene.h"

namespace marlowfen {

/// Watches one run for what must never happen, however it is played.
class Referee {
public:
    Referee(const Scene& scene, const LevelData& level);

    /// After each step. Throws a std::runtime_error that says what went wrong.
    void Watch();

private:
    void WatchBottles();
    void WatchIce() const;

    const Scene& _scene;
    /// For each block of ice, in the order in which they are built.
    std::vector<int> _frozenCounts;
    bool _wasShooting = false;
};

}  // namespace marlowfen
