#pragma once

#include <cstdlib>
#include <memory>

#include "engine/scene/scene.h"
#include "platform/window.h"

namespace marlowfen {

/// The game's own window, or with no display an unseen one of the same size. Only the first pays for showing a frame.
inline std::unique_ptr<Window> OpenBenchWindow() {
    const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    return display ? std::make_unique<Window>() : std::make_unique<Window>(glm::ivec2(Host().screenSize));
}

}  // namespace marlowfen
