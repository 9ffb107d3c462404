#pragma once

#include "engine/scene/component.h"

namespace marlowfen {

/// Dims what the `Camera` on its object sees while the win screen shows. A dark picture over the whole screen would
/// do the same at a quarter of a frame's time.
class WinScreenVeil : public Component {
    void OnLateFrame() override;
};

}  // namespace marlowfen
