#pragma once

#include "content/data/game_data.h"
#include "engine/scene/scene_object.h"

namespace marlowfen {

/// How far below the conveyor the sea lies: deeper than the final wall can be melted.
inline float HeightAboveSea(const WallTuning& wall) {
    return wall.depth + 10;
}

/// The sky and the sea around the main camera, and floes, peaks and clouds under `course`, to pass by as it moves.
void BuildLandscape(SceneObject& course, float courseLength, float heightAboveSea);

}  // namespace marlowfen
