#include "content/data/course_geometry.h"
#include "content/look/models.h"
#include "content/scene/features.h"
#include "content/scene/parts.h"
#include "gameplay/course/ice_cube.h"
#include "gameplay/course/ice_cube_trigger.h"

namespace marlowfen {

void AddIce(SceneObject& segment, const IceData& data, float courseSpeed) {
    const float depth = geometry::IceDepth(courseSpeed, data.meltRate);
    SceneObject& root = segment.AddChild("Ice", OnBelt(data.place));
    auto& ice = root.Add<IceCube>();
    ice.iceCubeHealth = data.health;
    ice.meltingSpeedMultiplier = data.meltRate;

    // The pivot is on the far face, so it is the near one that recedes. The sign stays there, clear of the ball's.
    SceneObject& model = root.AddChild("Model", kForward * depth);
    Show(model, models::Ice(data.width, depth), materials::Glass());
    ice.iceCubeModel = model.GetTransform();
    ice.iceHealthText = AddText(model, kUp * (models::kIceHeight + 0.75f), {.size = 0.62f, .maxWidth = data.width});
    ice.iceHealthText->color = palette::kIce;

    // The cloud follows the trigger's centre, so the two share their coordinates.
    SceneObject& face = root.AddChild("Face", kForward * geometry::kIceTriggerDepth / 2.0f);
    const Vec3 triggerSize{data.width, models::kIceHeight, geometry::kIceTriggerDepth};
    ice.myTrigger = AddTrigger(face, kUp * triggerSize.y / 2.0f, triggerSize);
    face.Add<IceCubeTrigger>().myIceCube = ice;
    ice.cloud = face.AddChild("Cloud");
    AddEffect(*ice.cloud, {0, 0.25f, -0.45f}, effects::Mist(data.width)).Play();

    for (const PickupData& item : data.frozen) AddPickup(root, item, true);
}

}  // namespace marlowfen
