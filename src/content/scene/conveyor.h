#pragma once

#include "content/look/materials.h"
#include "engine/scene/scene_object.h"

// The two belts' surfaces stand still and scroll; the frame around them is part of the course, and moves.
namespace marlowfen {

/// Returns the material of the ball's belt, for the rules to scroll.
SharedMaterial BuildBelts(Scene& scene);

/// Rails, rollers and legs from `parent`'s origin onwards. The legs reach down by `height`.
void AddConveyorFrame(SceneObject& parent, float length, float height);

}  // namespace marlowfen
