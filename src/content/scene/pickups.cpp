/*
 * Builds the three kinds of pickup: torch, cash and bottle. AddPickup places a root and hands it
 * to the builder for its kind, which adds the trigger, the model, the shadow and the effects.
 * Frozen cash and bottles are flagged as not to be picked up and do not sway.
 */
#include "content/data/course_geometry.h"
#include "content/decor/motions.h"
#include "content/look/models.h"
#include "content/scene/features.h"
#include "content/scene/parts.h"
#include "gameplay/course/ball_heat_pickup.h"
#include "gameplay/course/money_pickup.h"
#include "pet_base/pet_base_heat_bottle.h"

namespace marlowfen {
namespace {

constexpr Vec3 kBoxSize{geometry::kPickupSize};

/// A row of pickups rocks as a wave.
Sway& AddWave(SceneObject& model) {
    auto& sway = model.Add<Sway>();
    sway.swaysPerSecond = 0.8f;
    // Taken from the position along the course, so the model must already be under its placed
    // parent. Pickups 2 apart are 0.16 out of step.
    sway.phase = model.GetTransform().Position().z * -0.08f;
    return sway;
}

void BuildCash(SceneObject& root, bool frozen) {
    auto& pickup = root.Add<MoneyPickup>();
    pickup.cantBePickedUp = frozen;
    AddTrigger(root, kUp * kBoxSize.y / 2.0f, kBoxSize);

    SceneObject& cash = root.AddChild("Cash");
    AddShadow(cash, {0.58f, 0.45f});
    SceneObject& model = cash.AddChild("Model", kUp * 0.45f);
    model.GetTransform().SetLocalRotation(Euler({-32, -18, 0}));
    Show(model, models::Cash());
    if (!frozen) {
        Sway& sway = AddWave(model);
        sway.move = kUp * 0.07f;
        sway.turn = kUp * 22.0f;
    }
    // The notes hang on the root beside the cash, not under it, so hiding the cash does not hide
    // the burst.
    pickup.cashObject = cash;
    pickup.moneyParticle = AddEffect(root, kUp * 0.6f, effects::Notes());
    // Thrown forward, or the course would carry the burst off the screen before it had opened.
    pickup.moneyParticle->style.velocity.z = 12;
}

void BuildBottle(SceneObject& root, bool frozen) {
    // Its root is at its middle, at the height at which it rides the belt.
    root.GetTransform().Translate(kUp * PetBaseHeatBottle::kBeltStart.y);
    auto& bottle = root.Add<PetBaseHeatBottle>();
    bottle.cantBePickedUp = frozen;
    // Centred on the root, which has already been raised; the other kinds have their root on the
    // belt and lift the box by half its height.
    bottle.myCollider = AddTrigger(root, Vec3(0), kBoxSize);
    AddMovingShadow(root, 0.55f);

    SceneObject& model = root.AddChild("Model");
    Show(model, models::Bottle());
    if (!frozen) AddWave(model).turn = kForward * 9.0f;
    AddEffect(root, {0, -0.1f, 0.1f}, effects::Halo(1.3f)).Play();
}

}  // namespace

SceneObject& BuildTorch(SceneObject& root) {
    AddTrigger(root, kUp * kBoxSize.y / 2.0f, kBoxSize);
    AddShadow(root, Vec2(0.42f));
    Show(root, models::Torch());
    ParticleSystem& flame = AddEffect(root, kUp * (models::kTorchHeight + 0.12f), effects::Flame(0.58f));
    // A child of the flame, so it goes wherever the flame goes.
    AddEffect(flame.Object(), {0, 0.15f, 0.05f}, effects::Halo(1.5f));
    flame.Play();
    root.Add<BallHeatPickup>().myParticle = flame;
    return root;
}

// `segment` can also be the root of a block of ice, and the place is then counted from there.
// `frozen` makes no difference to a torch.
void AddPickup(SceneObject& segment, const PickupData& data, bool frozen) {
    SceneObject& root = segment.AddChild("Pickup", OnBelt(data.place));
    switch (data.kind) {
        case PickupKind::Torch: BuildTorch(root); break;
        case PickupKind::Cash: BuildCash(root, frozen); break;
        case PickupKind::Bottle: BuildBottle(root, frozen); break;
    }
}

}  // namespace marlowfen
