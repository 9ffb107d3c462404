#pragma once

#include <optional>
#include <string>

#include "content/data/game_data.h"

namespace marlowfen {

struct LevelFault {
    std::size_t segment = 0;  ///< the index of the one to blame
    std::string reason;
};

/// The first thing that would spoil a run once a level's segments lie end to end. There must be at least one segment.
std::optional<LevelFault> FindLevelFault(const LevelData& level, float courseSpeed);

}  // namespace marlowfen
