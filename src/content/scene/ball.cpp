/*
 * Assembles the player's ball and the pets as trees of scene objects, and wires the parts into the
 * fields of their gameplay components. What hangs on the ball's model moves with it, while the
 * clipper, the arm, the warmth and the pets hang on the root. BuildBall's order matters: AddModel
 * sets the model that AddEffects and the heat label are attached to. PetWedge then runs each frame
 * to keep the pets' places at the ball's rim. Pets come from a template, a function that fills in
 * the root it is given.
 */
#include "content/scene/ball.h"

#include <array>

#include "content/decor/ball_warmth.h"
#include "content/decor/motions.h"
#include "content/look/models.h"
#include "content/scene/parts.h"
#include "terrain/ball_clipper.h"

namespace marlowfen {
namespace {

constexpr Vec3 kCenter{0, 0.5f, 0};
constexpr float kPetDiameter = 0.45f;
/// Enough for a round hole. A multiple of four would put points on the borders of the wall's blocks, and flicker.
constexpr int kCirclePoints = 18;

// The clipper sits at the ball's centre, half a diameter above the root at its bottom, and starts
// switched off.
BallClipper& AddClipper(SceneObject& parent, float diameter) {
    auto& clipper = parent.AddChild("Clipper", kUp * diameter / 2.0f).Add<BallClipper>();
    clipper.diameter = diameter;
    clipper.segmentCount = kCirclePoints;
    clipper.SetEnabled(false);
    return clipper;
}

void AddModel(BallHandler& ball, const Tuning& tuning) {
    // The settings keep the order of the tiers. The list must not be empty, since the first entry
    // gives the ball its material below.
    for (const TierData& tier : tuning.tiers) ball.ballsSettings.push_back({tier.heat, materials::Ball(tier.look)});
    SceneObject& model = ball.Object().AddChild("Model");
    SceneObject& rolling = model.AddChild("Rolling", kCenter);
    ball.ballModelParent = model;
    ball.ballRotationParent = rolling.GetTransform();
    ball.ballMeshRenderer = Show(rolling, models::Ball(), ball.ballsSettings.front().baseMaterial);
    // On the model rather than on the rolling part, so the shadow does not spin with the ball.
    AddMovingShadow(model, 0.72f);
}

void AddEffects(BallHandler& ball, float courseSpeed) {
    SceneObject& root = ball.Object();
    SceneObject& model = *ball.ballModelParent;
    ball.heatParticle = AddEffect(model, kCenter, effects::Corona());
    ball.ballHeatParticle = AddEffect(model, kCenter, effects::Embers());
    ball.heatParticle->Play();
    ball.ballHeatParticle->Play();
    ball.trailParticle = AddEffect(model, {0, 0.26f, -0.6f}, effects::Trail(courseSpeed));
    ball.ballSmokeParticle = AddEffect(root, {0, 0.8f, 0.1f}, effects::Steam());
    ball.ballWaterParticle = AddEffect(root, {0, 0.6f, 0.4f}, effects::Droplets());
    ball.ballFinalWallParticle = AddEffect(root, {0, 0.15f, -0.5f}, effects::Sparks());
    ball.incomeUpgradeParticle = AddEffect(model, kCenter, effects::Notes());
    ball.incomeUpgradeParticle->style.burst *= 3;
    ball.evolveUpgradeParticle = AddEffect(model, kCenter, effects::Shockwave());
    AddEffect(ball.evolveUpgradeParticle->Object(), Vec3(0), effects::Stars());
    ball.startingColor = palette::kHeatRed;
    ball.endingColor = palette::kHeatYellow;
}

void AddWarmth(SceneObject& root) {
    SceneObject& unseen = root.AddChild("Warmth");
    unseen.layer = Layer::Effect;
    auto& warmth = root.Add<BallWarmth>();
    // A copy of the material, so that changes to this glow leave the shared shadow material as it
    // is.
    warmth.glow = Show(unseen.AddChild("Glow"), models::Glow(), std::make_shared<Material>(*materials::Shadow()));
    warmth.glow->GetTransform().SetLocalScale(Vec3(1.6f));
    warmth.streak = AddEffect(unseen, Vec3(0), effects::Warmth());
}

SceneObject& AddArm(SceneObject& root) {
    SceneObject& arm = root.AddChild("Arm", kUp * BallHandler::kArmRaisedY);
    auto& claw = arm.AddChild("Claw").Add<Claw>();
    Show(claw.Object(), models::ArmRod());
    for (const float degrees : {35.0f, 145.0f, 215.0f, 325.0f}) {
        SceneObject& hinge = claw.Object().AddChild("Hinge");
        // The hinge alone holds the direction, so the fingers all start with the same local pose.
        // At a distance of 0.27, 35 degrees puts one about 0.22 to the side and 0.15 along z, and
        // the other angles mirror it.
        hinge.GetTransform().SetLocalRotation(Euler({0, degrees, 0}));
        SceneObject& finger = hinge.AddChild("Finger", {0.27f, 1.18f, 0});
        Show(finger, models::ArmFinger());
        claw.fingers.emplace_back(finger.GetTransform());
    }
    arm.SetActive(false);
    return arm;
}

/// On the ball. A pet's hole is the same whatever the ball's size, so on the wall the pets are too, and their places
/// start from the ball's rim: a wedge, filled outwards. The holes overlap, so each pair widens the one channel.
class PetWedge : public Component {
    void OnFrame() override {
        constexpr Vec3 kFirstFromRim{0.18f, -0.24f, -0.22f};
        constexpr Vec3 kStep{0.36f, 0.22f, 0};
        const auto& ball = Object().Get<BallHandler>();
        const float size = GetTransform().LocalScale().x;
        // Cancels the ball's growth while its clipper is live: at size 2 the parent gets 0.5, so
        // the pets keep their own size.
        ball.petBallsParent->SetLocalScale(Vec3(ball.ballClipperComponent->IsLive() ? 1 / size : 1));

        // Offsets in world units: at size 1 the first pair stands 0.68 to each side and 0.26 up,
        // the next 1.04 and 0.48; at size 2 the first is at 1.18 and 0.76.
        Vec3 place = Vec3(size / 2, size / 2, 0) + kFirstFromRim;
        for (std::size_t i = 0; i < ball.babyBallPlaces.size(); i += 2, place += kStep) {
            ball.babyBallPlaces[i]->SetPosition(GetTransform().Position() + place * Vec3(-1, 1, 1));
            ball.babyBallPlaces[i + 1]->SetPosition(GetTransform().Position() + place);
        }
    }
};

void AddPetPlaces(BallHandler& ball) {
    static_assert(BallHandler::kMaxPetBalls % 2 == 0, "the places come in pairs");
    while (ball.babyBallPlaces.size() < BallHandler::kMaxPetBalls) {
        ball.babyBallPlaces.emplace_back(ball.Object().AddChild("Pet place").GetTransform());
    }
    // It reads petBallsParent and ballClipperComponent, which BuildBall sets only after this call,
    // so both must be in place before the first frame.
    ball.Object().Add<PetWedge>();
}

}  // namespace

BallHandler& BuildBall(SceneObject& root, const Tuning& tuning) {
    auto& ball = root.Add<BallHandler>();
    ball.moveSensitivity = tuning.steeringSensitivity;
    AddBox(root, kCenter, Vec3(1));
    AddModel(ball, tuning);
    AddEffects(ball, tuning.courseSpeed);
    AddWarmth(root);
    AddPetPlaces(ball);
    ball.petBallsParent = root.AddChild("Pets").GetTransform();
    ball.ballClipperComponent = AddClipper(root, 1);
    ball.ballArm = AddArm(root);

    // It hops with the model. This far up, the text is above the ball in both poses of its holder.
    SceneObject& label = ball.ballModelParent->AddChild("Heat label");
    ball.heatUi = label.GetTransform();
    ball.ballHeatText =
        AddText(label, {0, 1.62f, 0}, {.size = 0.38f, .maxWidth = 1.2f, .facesCamera = true, .onTop = true});
    return ball;
}

Template<PetBall> PetTemplate(float strength) {
    // The mesh is made once, together with the template, and captured, so the pets it builds share
    // it.
    return [mesh = models::Pet(strength)](SceneObject& root) -> PetBall& {
        constexpr Vec3 kPetCenter{0, kPetDiameter / 2, 0};
        root.layer = Layer::IgnoreRays;
        auto& pet = root.Add<PetBall>();
        pet.myCollider = AddBox(root, kPetCenter, Vec3(kPetDiameter));
        pet.ballClipperComponent = AddClipper(root, kPetDiameter);
        AddMovingShadow(root, kPetDiameter * 0.75f);

        // Its size is on the model, because the root's scale is set to 1 when it joins the ball.
        SceneObject& model = root.AddChild("Model", kPetCenter + kUp * 0.04f);
        model.GetTransform().SetLocalScale(Vec3(kPetDiameter));
        Show(model, mesh);
        auto& bounce = model.Add<Sway>();
        bounce.move = kUp * 0.04f;
        bounce.turn = {0, 0, 9};
        bounce.swaysPerSecond = 3;
        // A random start in the sway keeps the pets from bobbing in step.
        bounce.phase = root.GetScene().DecorRandom().Range(0, 1);
        return pet;
    };
}

}  // namespace marlowfen
