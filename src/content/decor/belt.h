#pragma once

#include "engine/scene/component.h"

// What belongs to the surface of the belt, which stands still while the course moves over it.
namespace marlowfen {

/// Stretches its object, a mesh one unit long, from behind the camera to the end of the course.
class BeltSurface : public Component {
public:
    /// How far behind the ball the conveyor begins.
    static constexpr float kLeadIn = 32;

    /// For a belt that runs by itself, in units a second; the rules scroll the ball's.
    float ownSpeed = 0;

private:
    void OnLateFrame() override;
};

/// Keeps a shadow on the belt under its parent, and hides it when that is not over the belt.
class GroundShadow : public Component {
public:
    /// Of anything that lies flat on the belt: clear of it at every distance.
    static constexpr float kHeight = 0.02f;

    float radius = 1;

private:
    void OnLateFrame() override;
};

}  // namespace marlowfen
