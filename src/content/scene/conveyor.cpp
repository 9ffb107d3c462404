/*
 * Lays the two moving belts and builds the frame under a stretch of conveyor. Both belts get a
 * BeltSurface, but only the bottle belt is given a speed of its own; the main belt's material is
 * returned to the caller.
 */
#include "content/scene/conveyor.h"

#include "content/data/course_geometry.h"
#include "content/decor/belt.h"
#include "content/look/models.h"
#include "content/scene/parts.h"
#include "pet_base/pet_base_heat_bottle.h"

namespace marlowfen {
namespace {

void AddBelt(Scene& scene, float x, float halfWidth, SharedMaterial material, float ownSpeed) {
    SceneObject& belt = scene.AddObject("Belt");
    belt.GetTransform().SetLocalPosition(kRight * x);
    Show(belt, models::BeltSurface(halfWidth), std::move(material));
    belt.Add<BeltSurface>().ownSpeed = ownSpeed;
}

}  // namespace

SharedMaterial BuildBelts(Scene& scene) {
    SharedMaterial material = materials::Belt();
    AddBelt(scene, 0, geometry::kBeltHalfWidth, material, 0);
    AddBelt(scene, PetBaseHeatBottle::kBeltStart.x, models::kBottleBeltHalfWidth, materials::BottleBelt(),
            PetBaseHeatBottle::kBeltSpeed);
    return material;
}

void AddConveyorFrame(SceneObject& parent, float length, float height) {
    constexpr int kRailsPerLeg = 5;
    if (length <= 0) return;
    const int count = std::max(1, static_cast<int>(std::lround(length / models::kRailLength)));
    // The rail pieces stretch to fill the length exactly: 10 rounds to 3 pieces of 3.33, scaled by
    // 0.83, and anything under 2 still gets one.
    const float step = length / static_cast<float>(count);
    const SharedMesh legs = models::Legs(height);
    for (int i = 0; i < count; ++i) {
        const float z = step * static_cast<float>(i);
        SceneObject& rails = parent.AddChild("Rails", kForward * z);
        Show(rails, models::Rails());
        rails.GetTransform().SetLocalScale({1, 1, step / models::kRailLength});
        for (const float degrees : {0.0f, 180.0f}) {
            // Siblings of the rails, not children, so the rails' scale does not squash the
            // rollers.
            Show(parent.AddChild("Roller", kForward * z), models::RollerEnd()).GetTransform().Rotate(kUp * degrees);
        }
        // Legs stand at pieces 1, 6, 11 and so on, so a single piece has none.
        if (i % kRailsPerLeg == 1) Show(parent.AddChild("Legs", kForward * (z + step / 2)), legs);
    }
}

}  // namespace marlowfen
