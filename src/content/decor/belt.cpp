/*
 * Fits the belt and the shadows on it to the brink, the z at which the course ends, by placing
 * them anew in each late frame as the finish comes closer.
 */
#include "content/decor/belt.h"

#include "content/data/course_geometry.h"
#include "engine/scene/scene.h"
#include "engine/visuals/mesh_renderer.h"
#include "gameplay/finish/level_finish.h"
#include "gameplay/gameplay_manager.h"

namespace marlowfen {
namespace {

/// The world z at which the conveyor ends.
float Brink() {
    const Ref<LevelFinish>& finish = GameplayManager::instance->currentLevelFinish;
    return finish ? finish->GetTransform().Position().z + geometry::kFinishTriggerLead : 0;
}

}  // namespace

void BeltSurface::OnLateFrame() {
    // Beyond the end of the haze.
    constexpr float kFurthest = 100;
    Transform& surface = GetTransform();
    surface.SetLocalPosition({surface.LocalPosition().x, 0, -kLeadIn});
    // With the brink at 40 the length is 72, which from -32 puts the far end at 40.
    surface.SetLocalScale({1, 1, kLeadIn + std::min(Brink(), kFurthest)});
    if (ownSpeed == 0) return;
    float& offset = Object().Get<MeshRenderer>().material->textureOffset.y;
    offset = glm::fract(offset + ownSpeed * GameplayManager::kConveyorRepeatsPerUnit * GetScene().FrameTime());
}

void GroundShadow::OnLateFrame() {
    const Vec3 caster = GetTransform().Parent()->Position();
    const bool overBelt = caster.y > -kHeight && caster.z < Brink() - radius / 2;
    GetTransform().SetPosition({caster.x, kHeight, caster.z});
    // Shrinks with height: at y 5 the divisor is 2.5. The check on caster.y keeps that divisor
    // above zero.
    GetTransform().SetLocalScale(Vec3(overBelt ? radius / (1 + caster.y * 0.3f) : 0));
}

}  // namespace marlowfen
