#pragma once

#include "engine/scene/component.h"

namespace marlowfen {

/// The root of one stretch of the course, at its near end.
class LevelSegment : public Component {
public:
    /// Along z: the next segment begins this far on.
    float segmentLenght = 10;
};

}  // namespace marlowfen
