/*
 * Feeds SDL events through `ForwardToFingers` and checks the fingers that come out. `Send` runs a
 * frame after each event, so the expectations see the state right after the latest one. Finger
 * positions are in pixels counted from the bottom, whereas SDL counts from the top.
 */
#include "platform/pointer_input.h"

#include <SDL.h>

#include "support/scene_fixture.h"

namespace marlowfen {
namespace {

/// A window on a dense screen: two pixels to each of the mouse's units.
class PointerInput : public SceneFixture {
protected:
    void Send(const SDL_Event& event) {
        ForwardToFingers(event, {128, 256}, {256, 512}, fingers);
        Frames();
    }
    void Mouse(Uint32 type, Uint8 button, int x, int y) {
        Send({.button = {.type = type, .button = button, .x = x, .y = y}});
    }
    void MoveMouse(int x, int y) { Send({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}); }
    void Touch(Uint32 type, SDL_FingerID id, float x, float y) {
        Send({.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}});
    }
    void Tell(Uint8 news) { Send({.window = {.type = SDL_WINDOWEVENT, .event = news}}); }

    Fingers& fingers = scene.GetFingers();
};

TEST_F(PointerInput, TheMouseIsAFingerWhileItsLeftButtonIsDown) {
    MoveMouse(5, 5);
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5);
    EXPECT_EQ(fingers.Count(), 0);

    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 0);
    // The middle of the mouse's unit (10, 0): (10 + 0.5) * 2 = 21 across and 512 - 0.5 * 2 = 511
    // up.
    EXPECT_EQ(fingers.At(0).screenPosition, Vec2(21, 511));

    Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 10, 0);
    MoveMouse(-20, 4);
    // 30 units left and 4 down, doubled to pixels. The release of the right button has not lifted
    // the finger.
    EXPECT_EQ(fingers.At(0).screenDelta, Vec2(-60, -8));

    Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, -20, 4);
    EXPECT_EQ(fingers.At(0).phase, TouchPhase::Ended);
}

TEST_F(PointerInput, EachTouchIsAFingerOfItsOwnUntilLostFocusLiftsThemAll) {
    Touch(SDL_FINGERDOWN, 0, 0.25f, 0.25f);
    Touch(SDL_FINGERDOWN, 1, 0.5f, 1);
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 0);
    Touch(SDL_FINGERMOTION, 1, 0.75f, 1);
    ASSERT_EQ(fingers.Count(), 3);
    EXPECT_EQ(fingers.At(0).screenPosition, Vec2(64, 384));
    EXPECT_EQ(fingers.At(1).screenDelta, Vec2(64, 0));

    Touch(SDL_FINGERUP, 0, 0.25f, 0.25f);
    EXPECT_EQ(fingers.At(0).phase, TouchPhase::Ended);
    Tell(SDL_WINDOWEVENT_LEAVE);
    // The lifted touch is gone a frame later, but the mouse leaving the window lifts neither of
    // the others.
    ASSERT_EQ(fingers.Count(), 2);

    Tell(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_EQ(fingers.At(0).phase, TouchPhase::Cancelled);
    EXPECT_EQ(fingers.At(1).phase, TouchPhase::Cancelled);
}

}  // namespace
}  // namespace marlowfen
