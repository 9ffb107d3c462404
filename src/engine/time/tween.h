#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math.h"
#include "engine/time/easing.h"
#include "engine/time/task.h"

namespace marlowfen {

/// How to carry a value of up to four floats from where it is now to `end`. `tweens.h` has the ready-made ones.
struct TweenPlan {
    Ref<const Tracked> target;  ///< the tween ends quietly when this is destroyed
    std::function<Vec4()> read;
    std::function<void(Vec4)> write;
    Vec4 end{0};
    float seconds = 0;
    Ease ease = Ease::OutQuad;
    std::function<Vec4(float)> detour;  ///< added on the way, by the share of the time gone: an arc or a shake
};

/// A handle on a playing tween, which plays on without it. A task may `co_await` it.
class Tween {
public:
    bool Playing() const;

    /// `callback` runs after each frame's write, and gets the tween so that it can retarget it.
    void OnUpdate(std::function<void(Tween&)> callback);
    /// Starts afresh from the present value towards `end`, with the same duration.
    void Retarget(Vec3 end);
    /// Jumps to the end value and stops for good.
    void Complete();

    Wait operator co_await() const;

private:
    friend class TweenPlayer;
    struct State;

    explicit Tween(std::shared_ptr<State> state) : _state(std::move(state)) {}
    void Advance(float seconds);

    std::shared_ptr<State> _state;
};

/// Plays a scene's tweens in the order of their creation, so of several on one value the newest wins.
class TweenPlayer {
public:
    explicit TweenPlayer(Scene& scene) : _scene(scene) {}

    Tween Play(TweenPlan plan);
    void Step();
    std::size_t Count() const { return _tweens.size(); }

private:
    Scene& _scene;
    std::vector<Tween> _tweens;
};

}  // namespace marlowfen
