/*
 * Builds a pet base: a trigger at the front, a gun, a row of pens at the far end and a collector
 * for bottles. AddPetBase makes the handler first, because pens and collector keep a link to it,
 * and the handler in turn gets the gun, the wall and the texts. The distance to the pens is worked
 * out from the course's speed and the transfer time, and the playground, the range and the pens
 * are all placed by it.
 */
#include <algorithm>

#include "content/data/course_geometry.h"
#include "content/decor/belt.h"
#include "content/decor/motions.h"
#include "content/look/models.h"
#include "content/look/sprites.h"
#include "content/scene/ball.h"
#include "content/scene/features.h"
#include "content/scene/parts.h"
#include "pet_base/pet_base_ball_spawner.h"
#include "pet_base/pet_base_collector.h"
#include "pet_base/pet_base_gun.h"
#include "pet_base/pet_base_heat_bottle.h"

namespace marlowfen {
namespace {

using namespace palette;

/// Sprites are drawn in canvas units; this is their scale in the world.
constexpr float kSignScale = 0.01f;
/// A pet of this heat is as red as they come.
constexpr float kStrongPetHeat = 300;

// The gun itself is the root, with the muzzle's ray point and jet as children, so they turn with
// it.
PetBaseGun& AddGun(SceneObject& base, Transform& pens) {
    SceneObject& root = base.AddChild("Gun");
    Show(root, models::Cannon());
    AddShadow(root, {0.95f, 1.1f});
    auto& gun = root.Add<PetBaseGun>();
    gun.rayPoint = root.AddChild("Ray point", models::kMuzzle).GetTransform();
    gun.fireParticle = AddEffect(root, models::kMuzzle + kForward * 0.4f, effects::Jet());
    // The jet is given the row of pens as its target, which is why the row must exist before the
    // gun is built.
    gun.fireParticle->Object().Add<JetReach>().target = pens;

    SceneObject& gauge = root.AddChild("Gauge", {0, 0.35f, -1.45f});
    // Starts at scale zero, so the gauge is unseen until something scales it up.
    gauge.GetTransform().SetLocalScale(Vec3(0));
    gun.uiParent = gauge;
    gun.heatText = AddText(gauge, Vec3(0), {.size = 0.5f, .maxWidth = 1.6f, .facesCamera = true, .onTop = true});
    gun.heatText->color = kHeatYellow;
    return gun;
}

void AddCollector(PetBaseHandler& base) {
    constexpr Vec3 kBelt = PetBaseHeatBottle::kBeltStart;
    SceneObject& root = base.Object().AddChild("Collector", {kBelt.x, 0, geometry::kCollectorDistance});
    Show(root, models::Collector());
    // Deep in the funnel, so that a bottle is seen to go in.
    AddBox(root, {0, kBelt.y, 0.9f}, {1.2f, 1.2f, 1.2f});
    root.Add<PetBaseCollector>().myBase = base;
    base.gatheredHeatText = AddText(root, {0.15f, 2.05f, 0.6f}, {.size = 0.62f, .maxWidth = 1.7f, .facesCamera = true});
    base.gatheredHeatText->color = kHeatYellow;
}

// The row's origin is in the middle of the pens' depth, so the solid box reaches half a depth to
// either side of it.
void AddPen(SceneObject& row, float x, PetBaseHandler& base, const PenData& data) {
    constexpr Vec2 kBarSize{124, 26};
    SceneObject& root = row.AddChild("Pen", kRight * x);
    Show(root, models::Pen());
    AddBox(root, kUp, {models::kPenWidth, 2, geometry::kPenDepth});

    auto& pen = root.Add<PetBaseBallSpawner>();
    pen.myBase = base;
    pen.neededHeat = data.neededHeat;
    pen.babyBallStartingHeat = data.petHeat;
    // A share from 0 to 1 for heats that are not negative: 150 gives 0.5, while 300 and 450 both
    // give 1.
    pen.petBallTemplate = PetTemplate(std::min(static_cast<float>(data.petHeat) / kStrongPetHeat, 1.0f));
    pen.ballSpawnPlace = root.AddChild("Nest", {0, 0.2f, -0.1f}).GetTransform();
    pen.ballSpawnPlace->SetLocalScale(Vec3(2));
    pen.fireParticle = AddEffect(root, {0, 0.2f, 0.3f}, effects::Flame(1));

    SceneObject& sign = root.AddChild("Sign", models::kPenSign);
    pen.heatText = AddText(sign, {0, 0.2f, -0.02f}, {.size = 0.62f, .maxWidth = models::kPenWidth - 0.35f});
    // Eight units larger than the bar in both directions, which leaves a rim of four around it.
    // The filler's smaller z puts it in front of this rim.
    AddImage(sign, {0, -0.4f, -0.02f}, sprites::Pill(kBarSize + 8.0f, kInk), kSignScale);
    pen.filler = AddImage(sign, {0, -0.4f, -0.06f}, sprites::Pill(kBarSize, kHeatOrange), kSignScale);
    // Empty at the start; the pen keeps the filler and can raise the amount as heat comes in.
    pen.filler->fillAmount = 0;

    // What the pet is worth.
    AddImage(sign, {0, 1, 0.06f}, sprites::Pill({150, 58}, kInk), kSignScale);
    AddImage(sign, {-0.48f, 1, 0}, sprites::Flame(), kSignScale * 0.38f);
    AddText(sign, {0.2f, 1, 0}, {.size = 0.34f, .maxWidth = 0.86f}, std::to_string(data.petHeat)).color = kHeatYellow;
}

}  // namespace

void AddPetBase(SceneObject& segment, const PetBaseData& data, float courseSpeed) {
    const float penDistance = geometry::PenDistance(courseSpeed, data.transferMilliseconds);
    SceneObject& root = segment.AddChild("Pet base", kForward * data.z);
    AddTrigger(root, kUp, {2 * geometry::kBeltHalfWidth, 2, 1});
    auto& base = root.Add<PetBaseHandler>();
    base.baseHeatBullets = data.heat;
    base.travelTimeInMiliseconds = data.transferMilliseconds;
    base.purpleWall = Show(root.AddChild("Wall", kForward * 2.2f), models::PurpleWall()).Object();
    base.ballPos = root.AddChild("Playground", kForward * (penDistance - 1.4f)).GetTransform();
    // Starts 1 before the base's origin and is penDistance + 1 long, so it ends exactly at the
    // front of the pens. Half the shadows' height keeps it between the belt and the shadows.
    Show(root.AddChild("Range", {0, GroundShadow::kHeight / 2, -1}), models::FiringRange(penDistance + 1));

    SceneObject& pens = root.AddChild("Pens", kForward * (penDistance + geometry::kPenDepth / 2));
    // The ball comes back just short of them, and would roll through.
    auto& lift = pens.Add<MakeWay>();
    lift.upUntil = 4.2f;
    lift.downBy = 1.4f;
    // Centred for three pens, at minus one width, 0 and plus one width. A fourth would stand at
    // two widths, off to the right.
    float x = -models::kPenWidth;
    for (const PenData& pen : data.pens) {
        AddPen(pens, x, base, pen);
        x += models::kPenWidth;
    }
    base.myGun = AddGun(root, pens.GetTransform());
    AddCollector(base);
}

}  // namespace marlowfen
