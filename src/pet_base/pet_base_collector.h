#pragma once

#include "pet_base/pet_base_handler.h"

namespace marlowfen {

/// The end of the bottles' belt. A bottle finds it by the collider on its own object.
class PetBaseCollector : public Component {
public:
    Ref<PetBaseHandler> myBase;

    void AddHeat(int heat) const { myBase->AddHeat(heat); }
};

}  // namespace marlowfen
