#pragma once

#include <string>

#include "content/look/effects.h"
#include "content/look/materials.h"
#include "content/look/model.h"
#include "content/look/palette.h"
#include "engine/physics/colliders.h"
#include "engine/scene/scene.h"
#include "engine/visuals/image.h"
#include "engine/visuals/mesh_renderer.h"
#include "engine/visuals/text.h"

// What the templates are put together from.
namespace marlowfen {

/// From a segment file's (x, z).
inline Vec3 OnBelt(Vec2 place) {
    return {place.x, 0, place.y};
}

// These put a component on the object itself.
MeshRenderer& Show(SceneObject& object, SharedMesh mesh, SharedMaterial material = materials::Painted());
BoxCollider& AddBox(SceneObject& object, Vec3 center, Vec3 size);
BoxCollider& AddTrigger(SceneObject& object, Vec3 center, Vec3 size);

// These make a child for it.
Text& AddText(SceneObject& parent, Vec3 position, TextStyle style, std::string text = "");
Image& AddImage(SceneObject& parent, Vec3 position, Sprite sprite, float scale = 1);
ParticleSystem& AddEffect(SceneObject& parent, Vec3 position, const Effect& effect);
/// For a parent that stays on the belt.
void AddShadow(SceneObject& parent, Vec2 radii);
/// For a parent that jumps, hides or leaves the belt.
void AddMovingShadow(SceneObject& parent, float radius);

}  // namespace marlowfen
