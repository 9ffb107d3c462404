#include "content/decor/motions.h"

#include "engine/scene/scene.h"
#include "engine/time/tweens.h"
#include "engine/visuals/camera.h"
#include "gameplay/ball/ball_handler.h"
#include "gameplay/screens/ui_manager.h"

namespace marlowfen {

void Sway::OnCreate() {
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
        finger->SetLocalRotation(Euler({0, 0, kOpenDegrees * std::min(height * 2, 1.0f)}));
    }
}

void MakeWay::OnLateFrame() {
    constexpr float kUpUntil = 4.2f;
    constexpr float kDownBy = 1.4f;
    constexpr float kDrop = 3.4f;
    Vec3 position = GetTransform().LocalPosition();
    position.y = -kDrop * (1 - glm::smoothstep(kDownBy, kUpUntil, GetTransform().Position().z));
    GetTransform().SetLocalPosition(position);
}

void JetReach::OnFrame() {
    ParticleStyle& jet = Object().Get<ParticleSystem>().style;
    jet.lifetime = Vec2(std::max(target->Position().z - GetTransform().Position().z, 1.0f) / jet.velocity.z);
}

void Facade::OnStart() {
    blocks->SetActive(false);
}

void Facade::OnLateFrame() {
    if (GetTransform().Position().z > nearEnough) return;
    blocks->SetActive(true);
    Object().SetActive(false);
}

void ReachBall::OnLateFrame() {
    // The camera looks into the channel from above.
    constexpr float kMargin = 1.5f;
    const float drop = GetTransform().Position().y - BallHandler::instance->GetTransform().Position().y;
    GetTransform().SetLocalScale({1, std::max(drop, 0.0f) + kMargin, 1});
}

void HeightTag::OnLateFrame() {
    constexpr float kBelowLine = 0.75f;
    // On the win screen, the button lies lower down.
    const float mostBelowBall = UiManager::instance->winScreenCanvas->ActiveInHierarchy() ? kBelowLine : 6;
    // From nearer than this, the camera would cut the tag off.
    constexpr Vec2 kAppearsFrom{10.8f, 12.2f};
    const Vec3 ball = BallHandler::instance->GetTransform().Position();
    const Vec3 camera = Camera::Main(GetScene()).GetTransform().Position();
    const Vec3 marker = GetTransform().Parent()->Position();
    const float shown = ball.z < marker.z ? 0 : glm::smoothstep(kAppearsFrom.x, kAppearsFrom.y, marker.z - camera.z);
    GetTransform().SetPosition({camera.x + x, std::max(marker.y - kBelowLine, ball.y - mostBelowBall), marker.z});
    GetTransform().SetLocalScale(Vec3(shown));
}

}  // namespace marlowfen
