#include "content/data/course_geometry.h"
#include "content/decor/belt.h"
#include "content/decor/motions.h"
#include "content/look/models.h"
#include "content/scene/features.h"
#include "content/scene/parts.h"
#include "core/vector3_extensions.h"
#include "gameplay/course/gate_passage.h"
#include "gameplay/course/heat_gate.h"
#include "gameplay/course/heat_gate_area.h"
#include "gameplay/course/scale_gate.h"

namespace marlowfen {
namespace {

static_assert(models::kGateHeight < kGateSinkDepth, "a gate that has sunk must not stick out of the belt");

// For the ball's middle, so its size makes no difference. A little wider than the pane, so that no ball slips between
// a pair, and deeper than the fastest course moves in a frame.
constexpr Vec3 kTriggerSize{geometry::kGateWidth + 0.3f, models::kGateHeight, 0.52f};

/// Keeps a gate's trigger out of the gate's shake, which would decide for a ball between two panes.
class SteadyTrigger : public Component {
    void OnLateFrame() override { Object().Get<BoxCollider>().size = kTriggerSize / GetTransform().LocalScale(); }
};

struct GateParts {
    SceneObject& root;
    MeshRenderer& pane;
    Text& sign;
};

GateParts AddGate(SceneObject& segment, Vec2 place, const SharedMaterial& material) {
    SceneObject& root = segment.AddChild("Gate", OnBelt(place));
    AddTrigger(root, kUp * kTriggerSize.y / 2.0f, kTriggerSize).byCenter = true;

    // A gate that the ball has left behind would loom up in front of the camera.
    SceneObject& frame = root.AddChild("Frame");
    auto& lift = frame.Add<MakeWay>();
    lift.upUntil = -1;
    lift.downBy = -4;
    AddShadow(frame, {geometry::kGateWidth * 0.62f, 0.55f});
    Show(frame, models::GateFittings());
    // The sign is high enough to stay clear of the ball's label until the ball is through.
    return {root, Show(frame.AddChild("Pane"), models::GatePane(), material),
            AddText(frame, {0, 1.72f, -0.2f}, {.size = 0.7f, .maxWidth = geometry::kGateWidth - 0.55f})};
}

void AddArea(SceneObject& segment, HeatGate& gate, const GateAreaData& data) {
    gate.Object().Add<SteadyTrigger>();
    // Not under the gate, which shakes and sinks.
    SceneObject& root =
        segment.AddChild("Gate area", gate.GetTransform().LocalPosition() + kUp * GroundShadow::kHeight);
    Show(root, models::GateCarpet(data.length), materials::Carpet());
    // It ends short of the gate's trigger: a gate that has paid must grow no more.
    const Vec3 size = With(kTriggerSize, {.z = data.length - kTriggerSize.z / 2 - 0.01f});
    AddTrigger(root, {0, size.y / 2, size.z / 2 - data.length}, size).byCenter = true;
    auto& area = root.Add<HeatGateArea>();
    area.myGate = gate;
    area.secondsForPoints = data.secondsPerStep;
}

}  // namespace

void AddHeatGate(SceneObject& segment, const HeatGateData& data) {
    const GateParts parts = AddGate(segment, data.place, materials::GoodGate());
    auto& gate = parts.root.Add<HeatGate>();
    gate.currentGateValue = data.value;
    gate.valueText = parts.sign;
    gate.gateInnerModel = parts.pane;
    gate.greenMaterial = materials::GoodGate();
    gate.redMaterial = materials::BadGate();
    if (data.area) AddArea(segment, gate, *data.area);
}

void AddScaleGate(SceneObject& segment, const ScaleGateData& data) {
    const GateParts parts = AddGate(segment, data.place, materials::ScaleGate());
    auto& gate = parts.root.Add<ScaleGate>();
    gate.scaleMulti = data.scale;
    gate.valueText = parts.sign;
}

}  // namespace marlowfen
