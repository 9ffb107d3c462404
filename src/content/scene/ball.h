#pragma once

#include "content/data/game_data.h"
#include "engine/scene/scene.h"
#include "gameplay/ball/ball_handler.h"
#include "gameplay/ball/pet_ball.h"

namespace marlowfen {

/// The player's ball, whole but for its cameras. Its root is at its bottom, so that growing does not sink it.
BallHandler& BuildBall(SceneObject& root, const Tuning& tuning);

/// `strength`, from 0 to 1, only chooses its colour.
Template<PetBall> PetTemplate(float strength);

}  // namespace marlowfen
