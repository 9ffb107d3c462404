#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/scene/component.h"

// Small movements that are only for the eye. No rule depends on them.
namespace marlowfen {

/// Rocks its object about the pose that it was created with.
class Sway : public Component {
public:
    Vec3 move{0};
    Vec3 turn{0};
    float swell = 0;
    float swaysPerSecond = 1;
    /// In turns, so that neighbours do not move as one.
    float phase = 0;

private:
    void OnCreate() override;
    void OnLateFrame() override;

    Pose _rest;
};

/// Its object springs up from nothing whenever it is activated.
class PopIn : public Component {
    void OnEnable() override;
};

/// Keeps its object at the world position of `target`, without turning with it.
class Follow : public Component {
public:
    Ref<Transform> target;

private:
    void OnLateFrame() override;
};

/// On a child of the ball's arm. As the arm rises the claw opens, and it rises further than the arm, so that it is
/// out of sight on any screen when the arm appears and disappears.
class Claw : public Component {
public:
    std::vector<Ref<Transform>> fingers;

private:
    void OnLateFrame() override;
};

/// Lowers its object through the belt as the course brings it where it would be in the way.
class MakeWay : public Component {
public:
    /// World z.
    float upUntil = 0;
    float downBy = 0;

private:
    void OnLateFrame() override;
};

/// Makes the particles of the system on its object last just until they get level with `target`.
class JetReach : public Component {
public:
    Ref<Transform> target;

private:
    void OnFrame() override;
};

}  // namespace marlowfen
