#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/event.h"
#include "engine/math.h"

namespace marlowfen {

class Button;
class Scene;

using FingerId = std::int64_t;

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One touch, or the mouse with its button down. Positions are in pixels from the screen's lower left corner.
struct Finger {
    FingerId id = 0;
    Vec2 screenPosition{0};
    Vec2 screenDelta{0};  ///< since the last frame
    TouchPhase phase = TouchPhase::Began;
    bool startedOverInterface = false;

    /// Still on the screen: false in the frame in which it lifts.
    bool IsActive() const { return phase != TouchPhase::Ended && phase != TouchPhase::Cancelled; }
};

/// Takes what the screen reports between frames, and turns it into fingers and clicks at the next step.
class Fingers {
public:
    explicit Fingers(Scene& scene) : _scene(scene) {}

    /// Raised once a frame for each finger, after its presses and clicks.
    Event<const Finger&> onUpdate;

    void Press(FingerId id, Vec2 position) { _reports.push_back({TouchPhase::Began, id, position}); }
    void Move(FingerId id, Vec2 position) { _reports.push_back({TouchPhase::Moved, id, position}); }
    void Release(FingerId id, Vec2 position) { _reports.push_back({TouchPhase::Ended, id, position}); }
    /// Lifts every finger without a click.
    void CancelAll() { _reports.push_back({TouchPhase::Cancelled}); }

    /// The fingers of this frame, oldest first, including those that lifted in it.
    std::size_t Count() const { return _contacts.size(); }
    const Finger& At(std::size_t index) const { return _contacts.at(index).finger; }

    /// Turns pixels into shares of the screen's shorter side.
    float ScreenFactor() const;

    void Step();

private:
    struct TouchReport {
        TouchPhase phase;
        FingerId id;
        Vec2 position;
    };
    struct Contact {
        Finger finger;
        Ref<Button> pressed;
    };

    bool Take(const TouchReport& report);
    void Begin(const TouchReport& report);
    void Lift(Contact& contact, TouchPhase phase);

    Scene& _scene;
    std::deque<TouchReport> _reports;
    std::vector<Contact> _contacts;
};

}  // namespace marlowfen
