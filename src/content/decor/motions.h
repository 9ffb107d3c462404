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

/// Lowers its object through the belt as it nears the ball, which would otherwise roll through it.
class MakeWay : public Component {
    void OnLateFrame() override;
};

/// Makes the particles of the system on its object last just until they get level with `target`.
class JetReach : public Component {
public:
    Ref<Transform> target;

private:
    void OnFrame() override;
};

/// On a single face that stands in for the thousands of blocks of the final wall until it has come close.
class Facade : public Component {
public:
    Ref<SceneObject> blocks;
    /// The world z at which the two swap.
    float nearEnough = 0;

private:
    void OnStart() override;
    void OnLateFrame() override;
};

/// Stretches its object, which hangs down one unit, to just below the ball. Nothing has melted further down, and
/// what cannot be seen is better not drawn.
class ReachBall : public Component {
    void OnLateFrame() override;
};

/// On the tag of a height marker, its parent. It appears once the ball is on the wall, keeps beside it, and waits near
/// the bottom of the screen while its marker is further down than that.
class HeightTag : public Component {
public:
    /// From the middle of the finish camera's view.
    float x = 0;

private:
    void OnLateFrame() override;
};

}  // namespace marlowfen
