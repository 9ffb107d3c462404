#pragma once

#include "engine/math.h"

namespace marlowfen {

/// The portrait screen that widgets and cameras are laid out for, in canvas units. Any other shape shows more.
inline constexpr Vec2 kCanvasSize{1080, 1920};
/// In pixels: that of the window where it fits, and of a scene that has no window.
inline constexpr Vec2 kUsualScreenSize{540, 960};

}  // namespace marlowfen
