#pragma once

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdlib>
#include <memory>

#include "engine/screen.h"
#include "platform/window.h"

namespace marlowfen {

/// The game's own window, or with no display an unseen one of the same size. Only the first pays for showing a frame.
inline std::unique_ptr<Window> OpenBenchWindow() {
    const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    auto window = display ? std::make_unique<Window>() : std::make_unique<Window>(kUsualScreenSize);
    // Waiting for the display's refresh would make every frame take as long as that.
    SDL_GL_SetSwapInterval(0);
    return window;
}

/// Shows what has been drawn, and returns only when the driver is done with it.
inline void PresentAndWait(Window& window) {
    window.Present();
    glFinish();
}

}  // namespace marlowfen
