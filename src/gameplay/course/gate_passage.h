#pragma once

#include "engine/scene/scene_object.h"

namespace marlowfen {

class BallHandler;

inline constexpr float kGateSinkDepth = 2.5f;

/// The ball on `other`, if there is one and gates are open to it; else null.
BallHandler* BallAdmittedByGates(const SceneObject& other);

/// Lowers a gate that has been passed into the floor, out of the ball's way.
void SinkGate(Transform& gate);

}  // namespace marlowfen
