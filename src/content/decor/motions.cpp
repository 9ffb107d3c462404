/*
 * Works out poses and particle lifetimes from the clock or from other transforms in each frame,
 * except for the pop-in, which hands its work to a tween.
 */
#include "content/decor/motions.h"

#include "engine/scene/scene.h"
#include "engine/time/tweens.h"
#include "engine/visuals/particle_system.h"

namespace marlowfen {

void Sway::OnCreate() {
    // Each swing is added to this pose, not to the last one, so no drift builds up.
    _rest = GetTransform().LocalPose();
}

void Sway::OnLateFrame() {
    const auto turns = static_cast<float>(glm::fract(GetScene().Time() * swaysPerSecond)) + phase;
    const float swing = glm::sin(turns * kTwoPi);
    GetTransform().SetLocalPose({_rest.position + move * swing,
                                 turn == Vec3(0) ? _rest.rotation : Euler(turn * swing) * _rest.rotation,
                                 _rest.scale * (1 + swell * swing)});
}

void PopIn::OnEnable() {
    GetTransform().SetLocalScale(Vec3(0));
    tween::Scale(GetTransform(), 1, 0.35f, Ease::OutBack);
}

void Follow::OnLateFrame() {
    GetTransform().SetPosition(target->Position());
}

void Claw::OnLateFrame() {
    constexpr float kExtraRise = 1.2f;
    constexpr float kOpenDegrees = 40;
    const float height = std::max(GetTransform().Parent()->LocalPosition().y, 0.0f);
    GetTransform().SetLocalPosition(kUp * height * kExtraRise);
    for (const Ref<Transform>& finger : fingers) {
        // Fully open at half a unit of height; at 0.25 the angle is 20 degrees.
        finger->SetLocalRotation(Euler({0, 0, kOpenDegrees * std::min(height * 2, 1.0f)}));
    }
}

void MakeWay::OnLateFrame() {
    constexpr float kDrop = 3.4f;
    Vec3 position = GetTransform().LocalPosition();
    // Needs downBy below upUntil: the drop is 0 at upUntil, 1.7 halfway and the full 3.4 at
    // downBy.
    position.y = -kDrop * (1 - glm::smoothstep(downBy, upUntil, GetTransform().Position().z));
    GetTransform().SetLocalPosition(position);
}

void JetReach::OnFrame() {
    ParticleStyle& jet = Object().Get<ParticleSystem>().style;
    // A target 12 units ahead at speed 6 gives 2 seconds. The floor of one unit keeps the lifetime
    // above zero once the target is level or behind.
    jet.lifetime = Vec2(std::max(target->Position().z - GetTransform().Position().z, 1.0f) / jet.velocity.z);
}

}  // namespace marlowfen
