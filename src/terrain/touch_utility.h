#pragma once

#include "engine/scene/scene.h"

namespace marlowfen::TouchUtility {

/// The touches of this frame, including those that ended in it.
inline int TouchCount(Scene& scene) {
    return static_cast<int>(scene.GetFingers().Count());
}

/// Touch 0 is the oldest.
inline const Finger& GetTouch(Scene& scene, int index) {
    return scene.GetFingers().At(index);
}

}  // namespace marlowfen::TouchUtility
