#pragma once

#include "terrain/circle_clipper.h"

namespace marlowfen {

/// What a ball melts the wall with: while enabled, it carves a circle every late frame. Keep it disabled until it has
/// its `terrain`; `diameter` is read each time it is enabled.
class BallClipper : public CircleClipper {
private:
    void OnEnable() override { TakeRadius(); }
    void OnLateFrame() override { Cut(); }
};

}  // namespace marlowfen
