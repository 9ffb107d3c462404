/*
 * Carries values to their ends over time. `Play` reads the start and lists the tween; each `Step`
 * advances the listed ones by the frame time, writes their eased values and then drops what has
 * ended. Handles share one State with the player, so `Retarget` and `Complete` act on the tween
 * that is playing.
 */
#include "engine/time/tween.h"

#include "engine/scene/scene.h"

namespace marlowfen {

struct Tween::State {
    TweenPlan plan;
    Vec4 start{0};
    double elapsed = 0;
    bool ended = false;
    std::function<void(Tween&)> onUpdate;

    // Zero seconds counts as up at once, so `Value` returns the end before it would divide by
    // zero.
    bool TimeIsUp() const { return elapsed + 1e-6 >= plan.seconds; }

    Vec4 Value() const {
        if (TimeIsUp()) return plan.end;
        const auto t = static_cast<float>(elapsed / plan.seconds);
        const Vec4 direct = start + (plan.end - start) * Eased(plan.ease, t);
        return plan.detour ? direct + plan.detour(t) : direct;
    }
};

bool Tween::Playing() const {
    return !_state->ended && _state->plan.target;
}

void Tween::OnUpdate(std::function<void(Tween&)> callback) {
    _state->onUpdate = std::move(callback);
}

void Tween::Retarget(Vec3 end) {
    if (!Playing()) return;
    _state->start = _state->plan.read();
    _state->plan.end = Vec4(end, 0);
    _state->elapsed = 0;
}

void Tween::Complete() {
    if (!Playing()) return;
    _state->plan.write(_state->plan.end);
    _state->ended = true;
}

Wait Tween::operator co_await() const {
    return Wait([tween = *this] { return !tween.Playing(); }, TaskPhase::AfterTweens);
}

void Tween::Advance(float seconds) {
    if (!Playing()) return;
    _state->elapsed += seconds;
    _state->plan.write(_state->Value());
    try {
        if (_state->onUpdate) _state->onUpdate(*this);
    } catch (...) {
        _state->ended = true;
        throw;
    }
    // Tested after the callback: a `Retarget` there sets the elapsed time back to 0, and the tween
    // plays on.
    if (_state->TimeIsUp()) _state->ended = true;
}

Tween TweenPlayer::Play(TweenPlan plan) {
    auto state = std::make_shared<Tween::State>();
    // Read before the move below, which takes `plan.read` away.
    state->start = plan.read();
    state->plan = std::move(plan);
    _tweens.push_back(Tween(std::move(state)));
    return _tweens.back();
}

void TweenPlayer::Step() {
    // By index and by copy: an update callback may start another tween.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
        Tween tween = _tweens[i];
        _scene.Guard([&] { tween.Advance(_scene.FrameTime()); });
    }
    std::erase_if(_tweens, [](const Tween& tween) { return !tween.Playing(); });
}

}  // namespace marlowfen
