#pragma once

#include "engine/scene/scene.h"

namespace marlowfen {

/// The main menu, the win screen and the cash bar, with the managers that run them.
void BuildScreens(Scene& scene);

}  // namespace marlowfen
