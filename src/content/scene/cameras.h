#pragma once

#include "gameplay/ball/ball_handler.h"

namespace marlowfen {

/// The main camera with its rig, the ball's four points of view, and the camera that sees its warmth from above.
void BuildCameras(Scene& scene, BallHandler& ball);

}  // namespace marlowfen
