#pragma once

#include <span>

namespace marlowfen {

/// How fast a thumb moves the ball sideways, in units a second: across the lane in 0.7 s.
inline constexpr float kThumbSpeed = 5;

/// Something on the course to steer for or, if its worth is negative, around. The ball is at z 0.
struct Prospect {
    float x = 0;
    float z = 0;
    float reach = 0;  ///< how far to either side of `x` the ball's middle can be and still touch it
    float worth = 0;
};

/// Where a ball at `x` should head now, to follow the line that gathers the most worth from what is in sight. The
/// line is one that a thumb can follow, and it counts on no graze and no near miss.
float NextStop(std::span<const Prospect> prospects, float x, float courseSpeed);

}  // namespace marlowfen
