#pragma once

#include "engine/math.h"

namespace marlowfen {

/// What a world's file holds. No rule reads these values.
struct ScriptableWorld {
    Color baseColor{0};
    Color emissionColor{0};
    int baseGunValuePickupValue = 0;
    int baseRateOfFireInMilliseconds = 0;
    int rateOfFireBonusPerLevel = 0;
    int baseBulletRangeInMilliseconds = 0;
    int bulletRangeBonusPerLevel = 0;
};

}  // namespace marlowfen
