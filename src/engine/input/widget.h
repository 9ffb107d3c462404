#pragma once

#include "engine/event.h"
#include "engine/math.h"
#include "engine/scene/component.h"
#include "engine/time/task.h"

// Objects on `Layer::Screen` live on the canvas: origin in the middle of the screen, y up, and at least `kCanvasSize`
// whatever the screen's size and shape. Newer objects lie over older ones.
namespace marlowfen {

/// Pixels to one canvas unit.
float CanvasScale(Vec2 screenSize);

/// Keeps its object at a place on the canvas that depends on the screen's shape.
class Widget : public Component {
public:
    /// Offset from the parent in shares of the screen: (0, 0.5) is the top edge for a parent in the middle.
    Vec2 anchor{0};
    /// Further offset, in canvas units.
    Vec2 anchoredPosition{0};

private:
    void OnEnable() override { Place(); }
    void OnLateFrame() override { Place(); }
    void Place();
};

/// For a component that wants to know when the `Button` on its object is pressed, interactable or not.
class PointerHandler {
public:
    virtual void OnPointerPress() = 0;
    /// Follows every press, wherever the finger is by then, and comes before the click.
    virtual void OnPointerRelease() = 0;

protected:
    ~PointerHandler() = default;
};

/// A rectangle around its object that catches fingers. Nothing else on the screen does.
class Button : public Component {
public:
    Vec2 size{0};
    bool interactable = true;

    /// A finger that pressed it lifted over it, while it was live and interactable.
    Event<> onClick;

    /// For a task to await; earlier clicks do not count.
    Wait NextClick();

    /// The uppermost live button at a screen position, or null.
    static Button* At(const Scene& scene, Vec2 screenPosition);

private:
    friend class Fingers;

    void Press();
    void Release();
    void Click();

    int _clickCount = 0;
};

}  // namespace marlowfen
