/*
 * Turns SDL's touch, mouse and focus events into calls on `Fingers`, in screen pixels counted from
 * the bottom left.
 */
#include "platform/pointer_input.h"

#include <SDL.h>

#include <limits>

namespace marlowfen {

void ForwardToFingers(const SDL_Event& event, Vec2 points, Vec2 pixels, Fingers& fingers) {
    // The mouse poses as one finger under this id, so its press, moves and release belong
    // together.
    constexpr FingerId kMouse = std::numeric_limits<FingerId>::min();
    // SDL counts shares from the top: y = 0.25 on a screen 800 pixels high becomes 600.
    const auto touchAt = [&](float x, float y) { return Vec2(x, 1 - y) * pixels; };
    const auto mouseAt = [&](int x, int y) {
        // Half a unit aims at the middle of the one clicked, and the floor of 1 avoids dividing by
        // an empty window's size.
        const Vec2 share = (Vec2(x, y) + 0.5f) / glm::max(points, Vec2(1));
        return touchAt(share.x, share.y);
    };
    const SDL_TouchFingerEvent& touch = event.tfinger;
    const SDL_MouseButtonEvent& click = event.button;

    switch (event.type) {
        case SDL_FINGERDOWN: fingers.Press(touch.fingerId, touchAt(touch.x, touch.y)); break;
        case SDL_FINGERMOTION: fingers.Move(touch.fingerId, touchAt(touch.x, touch.y)); break;
        case SDL_FINGERUP: fingers.Release(touch.fingerId, touchAt(touch.x, touch.y)); break;
        case SDL_MOUSEBUTTONDOWN:
            if (click.button == SDL_BUTTON_LEFT) fingers.Press(kMouse, mouseAt(click.x, click.y));
            break;
        case SDL_MOUSEMOTION: fingers.Move(kMouse, mouseAt(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONUP:
            if (click.button == SDL_BUTTON_LEFT) fingers.Release(kMouse, mouseAt(click.x, click.y));
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) fingers.CancelAll();
            break;
        default: break;
    }
}

}  // namespace marlowfen
