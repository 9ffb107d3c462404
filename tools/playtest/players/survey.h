#pragma once

#include <vector>

#include "engine/scene/scene.h"
#include "players/route.h"

namespace marlowfen {

// What a player can see of a run. Nothing here changes the game.

class IceCube;
class PetBaseHandler;

/// What the course holds, weighed in points of heat. Cash counts for little once all is bought.
std::vector<Prospect> SurveyCourse(const Scene& scene);

/// The base whose gun is in the player's hands, or null.
const PetBaseHandler* ActivePetBase(const Scene& scene);

/// The block that the ball is melting, or null.
const IceCube* MeltingIce(const Scene& scene);

struct FrozenItems {
    int cash = 0;
    int bottles = 0;
};
FrozenItems StillFrozenIn(const IceCube& ice);

bool AllUpgradesBought();

}  // namespace marlowfen
