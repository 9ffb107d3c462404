#pragma once

#include <vector>

#include "engine/scene/scene.h"
#include "gameplay/course/level_segment.h"

namespace marlowfen {

struct ScriptableLevel {
    /// In the order in which the ball meets them.
    std::vector<Template<LevelSegment>> levelSegments;
};

}  // namespace marlowfen
