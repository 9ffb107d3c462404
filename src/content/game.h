#pragma once

#include <array>

#include "content/data/game_data.h"
#include "engine/scene/scene.h"

namespace marlowfen {

/// Every shader that the game's materials name, for a renderer to load ahead.
inline constexpr std::array kMaterialShaders{"lit", "ball", "belt", "glacier"};

/// Fills an empty scene with the whole game, and opens the save in its host's data folder. The main menu is up after
/// the first step. There can be one game at a time; `data` need not outlive the call.
void BuildGame(Scene& scene, const GameData& data);

}  // namespace marlowfen
