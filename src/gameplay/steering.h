#pragma once

#include "engine/input/fingers.h"
#include "engine/scene/transform.h"

namespace marlowfen {

/// How far the ball and the pet base's gun can be steered to either side.
inline constexpr float kLaneHalfWidth = 1.75f;

/// Slides `steered` along its own x axis, within the lane: `sensitivity` units for a drag across the screen.
/// A finger that began on the interface, or has lifted, steers nothing.
void Steer(Transform& steered, const Finger& finger, float sensitivity);

}  // namespace marlowfen
