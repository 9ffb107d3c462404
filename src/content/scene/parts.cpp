/*
 * Small helpers that add one component, or one child with a component, and return it so that the
 * caller can set the rest. Show, AddBox and AddTrigger work on the object itself, and the others
 * make a child, so the latter can be called repeatedly on one parent without sharing a transform.
 */
#include "content/scene/parts.h"

#include "content/decor/belt.h"
#include "content/look/models.h"

namespace marlowfen {

MeshRenderer& Show(SceneObject& object, SharedMesh mesh, SharedMaterial material) {
    auto& renderer = object.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.material = std::move(material);
    return renderer;
}

BoxCollider& AddBox(SceneObject& object, Vec3 center, Vec3 size) {
    auto& box = object.Add<BoxCollider>();
    box.center = center;
    box.size = size;
    return box;
}

BoxCollider& AddTrigger(SceneObject& object, Vec3 center, Vec3 size) {
    BoxCollider& box = AddBox(object, center, size);
    box.isTrigger = true;
    return box;
}

// The outline is overwritten after the style is copied, so one set by the caller is lost; change
// it on the returned label instead.
Text& AddText(SceneObject& parent, Vec3 position, TextStyle style, std::string text) {
    auto& label = parent.AddChild("Text", position).Add<Text>();
    label.text = std::move(text);
    label.style = style;
    label.style.outline = palette::kInk;
    return label;
}

Image& AddImage(SceneObject& parent, Vec3 position, Sprite sprite, float scale) {
    auto& image = parent.AddChild("Image", position).Add<Image>();
    image.sprite = std::move(sprite);
    image.GetTransform().SetLocalScale(Vec3(scale));
    return image;
}

// Does not start the effect: a caller that wants it running from the outset calls Play on the
// result.
ParticleSystem& AddEffect(SceneObject& parent, Vec3 position, const Effect& effect) {
    auto& system = parent.AddChild("Effect", position).Add<ParticleSystem>();
    system.style = effect.style;
    system.emissionRate = effect.rate;
    return system;
}

void AddShadow(SceneObject& parent, Vec2 radii) {
    // Lifted off the belt, so that the two surfaces do not flicker through each other.
    SceneObject& shadow = parent.AddChild("Shadow", kUp * GroundShadow::kHeight);
    shadow.GetTransform().SetLocalScale({radii.x, 1, radii.y});
    Show(shadow, models::Shadow(), materials::Shadow());
}

void AddMovingShadow(SceneObject& parent, float radius) {
    SceneObject& shadow = parent.AddChild("Shadow");
    Show(shadow, models::Shadow(), materials::Shadow());
    shadow.Add<GroundShadow>().radius = radius;
}

}  // namespace marlowfen
