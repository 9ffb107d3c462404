/*
 * Builds the plans of the ready-made tweens and hands them to the player of the target's scene. A
 * plan pairs a function that reads the present value with one that writes the next. Values travel
 * as a Vec4, so both must agree on which components they use.
 */
#include "engine/time/tweens.h"

#include <algorithm>

#include "engine/input/widget.h"
#include "engine/scene/scene.h"
#include "engine/visuals/text.h"

namespace marlowfen::tween {
namespace {

/// One of a transform's vectors.
struct Channel {
    Vec3 (Transform::*get)() const;
    void (Transform::*set)(Vec3);
};

// `SetPosition` converts through the parent's pose at every write, so a world tween still heads
// for its world end while the parent moves.
constexpr Channel kPosition{&Transform::Position, &Transform::SetPosition};
constexpr Channel kLocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Channel kScale{&Transform::LocalScale, &Transform::SetLocalScale};
constexpr int kY = 1;
constexpr int kZ = 2;

Tween Play(Transform& target, TweenPlan plan) {
    // The read and write functions hold a bare reference to the transform; this is what stops the
    // tween from calling them once it is destroyed.
    plan.target = target;
    return target.Object().GetScene().Tweens().Play(std::move(plan));
}

Tween PlayVector(Transform& target, Channel channel, Vec3 end, TweenPlan plan) {
    plan.read = [&target, channel] { return Vec4((target.*channel.get)(), 0); };
    plan.write = [&target, channel](Vec4 value) { (target.*channel.set)(Vec3(value)); };
    plan.end = Vec4(end, 0);
    return Play(target, std::move(plan));
}

Tween PlayAxis(Transform& target, Channel channel, int axis, float end, TweenPlan plan) {
    plan.read = [&target, channel, axis] { return Vec4((target.*channel.get)()[axis]); };
    plan.write = [&target, channel, axis](Vec4 value) {
        // Read anew at each write, so the other axes keep what they were given meanwhile: MoveY
        // and MoveZ can run together.
        Vec3 vector = (target.*channel.get)();
        vector[axis] = value.x;
        (target.*channel.set)(vector);
    };
    plan.end = Vec4(end);
    return Play(target, std::move(plan));
}

auto Arc(float height) {
    // A parabola, 0 at both ends and `height` in the middle: with a height of 2, a quarter of the
    // time gives 2 * 4 * 0.25 * 0.75 = 1.5.
    return [height](float t) { return Vec4(0, height * 4 * t * (1 - t), 0, 0); };
}

Vec4 Components(Quat rotation) {
    // `w` goes last here, while the Quat constructor takes it first; the write in `Rotate`
    // reorders them.
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

}  // namespace

Tween Move(Transform& target, Vec3 end, float seconds) {
    return PlayVector(target, kPosition, end, {.seconds = seconds});
}

Tween MoveY(Transform& target, float end, float seconds) {
    return PlayAxis(target, kPosition, kY, end, {.seconds = seconds});
}

Tween MoveZ(Transform& target, float end, float seconds) {
    return PlayAxis(target, kPosition, kZ, end, {.seconds = seconds});
}

Tween LocalMove(Transform& target, Vec3 end, float seconds) {
    return PlayVector(target, kLocalPosition, end, {.seconds = seconds});
}

Tween LocalMoveY(Transform& target, float end, float seconds, Ease ease) {
    return PlayAxis(target, kLocalPosition, kY, end, {.seconds = seconds, .ease = ease});
}

Tween LocalMoveZ(Transform& target, float end, float seconds) {
    return PlayAxis(target, kLocalPosition, kZ, end, {.seconds = seconds});
}

Tween Jump(Transform& target, Vec3 end, float power, float seconds) {
    return PlayVector(target, kPosition, end, {.seconds = seconds, .detour = Arc(power)});
}

Tween LocalJump(Transform& target, Vec3 end, float power, float seconds) {
    return PlayVector(target, kLocalPosition, end, {.seconds = seconds, .detour = Arc(power)});
}

Tween Scale(Transform& target, float end, float seconds, Ease ease) {
    return PlayVector(target, kScale, Vec3(end), {.seconds = seconds, .ease = ease});
}

Tween PunchScale(Transform& target, Vec3 punch, float seconds, int vibrato) {
    // Each swing is half a sine wave: 10 a second for 0.5 s make 5. With 2 swings, a quarter of
    // the time gives 0.9375 of `punch` and three quarters gives -0.4375. Start and end are the
    // same scale, so the shake is the whole movement.
    const float swings = std::max(2.0f, static_cast<float>(vibrato) * seconds);
    const auto shake = [=](float t) { return Vec4(punch, 0) * glm::sin(t * swings * kTwoPi / 2) * (1 - t * t); };
    return PlayVector(target, kScale, target.LocalScale(), {.seconds = seconds, .detour = shake});
}

Tween Rotate(Transform& target, Vec3 eulerDegrees, float seconds) {
    // A quaternion and its negative are one rotation; the one nearer to the start is the short way.
    const Quat end = Euler(eulerDegrees);
    // Mixing the components one by one loses the unit length on the way; `SetLocalRotation`
    // restores it at each write.
    return Play(target, {.read = [&target] { return Components(target.Rotation()); },
                         .write = [&target](Vec4 q) { target.SetRotation(Quat(q.w, q.x, q.y, q.z)); },
                         .end = Components(glm::dot(target.Rotation(), end) < 0 ? -end : end),
                         .seconds = seconds});
}

Tween Tint(Text& target, Color end, float seconds) {
    return target.GetScene().Tweens().Play({.target = target,
                                            .read = [&target] { return target.color; },
                                            .write = [&target](Color color) { target.color = color; },
                                            .end = end,
                                            .seconds = seconds});
}

Tween AnchoredY(Widget& target, float end, float seconds) {
    // As in PlayAxis, the number fills the whole Vec4 and `x` is read back.
    return target.GetScene().Tweens().Play({.target = target,
                                            .read = [&target] { return Vec4(target.anchoredPosition.y); },
                                            .write = [&target](Vec4 y) { target.anchoredPosition.y = y.x; },
                                            .end = Vec4(end),
                                            .seconds = seconds});
}

}  // namespace marlowfen::tween
