#pragma once

#include "engine/input/fingers.h"

union SDL_Event;

namespace marlowfen {

/// Passes on what an event says about fingers: touches, the mouse with its left button down, and lost focus, which
/// lifts them all. `points` and `pixels` are the window's size in the mouse's units and in the screen's.
void ForwardToFingers(const SDL_Event& event, Vec2 points, Vec2 pixels, Fingers& fingers);

}  // namespace marlowfen
