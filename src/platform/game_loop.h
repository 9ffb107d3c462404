#pragma once

#include "engine/scene/scene.h"
#include "platform/window.h"
#include "render/renderer.h"

namespace marlowfen {

/// From now on SIGINT and SIGTERM end `RunGameLoop` instead of the process.
void QuitOnSignals();

/// Steps and shows the scene at its target frame rate until the window is closed.
void RunGameLoop(Window& window, Renderer& renderer, Scene& scene);

}  // namespace marlowfen
