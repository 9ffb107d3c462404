#pragma once

#include "engine/scene/component.h"

// What shows the final wall at its best, and at the least cost.
namespace marlowfen {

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

/// Switches `scenery` off while the final wall fills the whole view.
class HideBehindWall : public Component {
public:
    Ref<SceneObject> scenery;

private:
    void OnLateFrame() override;
};

}  // namespace marlowfen
