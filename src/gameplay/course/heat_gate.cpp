/*
 * Holds a gate's value, shows it as text and colour, and hands it to the ball. Growth arrives
 * through `UpdateGateValue`; a touch by an admitted ball pays out the value and sinks the gate.
 */
#include "gameplay/course/heat_gate.h"

#include <fmt/core.h>

#include "core/arithmetic.h"
#include "engine/time/tweens.h"
#include "gameplay/ball/ball_handler.h"
#include "gameplay/course/gate_passage.h"

namespace marlowfen {
namespace {

constexpr float kPunchShare = 0.1f;
constexpr int kPunchVibrato = 10;

}  // namespace

void HeatGate::UpdateGateValue(int value) {
    // Starts each shake from the resting size, so that shakes in quick succession do not build up.
    GetTransform().SetLocalScale(_initScale);
    tween::PunchScale(GetTransform(), _initScale * kPunchShare, kPunchSeconds, kPunchVibrato);
    currentGateValue = SaturatingAdd(currentGateValue, value);
    ShowValue();
    // A gate at -5 that gains 5 reaches 0 and turns green.
    if (!_materialChanged && currentGateValue >= 0) ChangeMaterial();
}

void HeatGate::OnStart() {
    ShowValue();
    gateInnerModel->material = currentGateValue >= 0 ? greenMaterial : redMaterial;
    _initScale = GetTransform().LocalScale();
}

void HeatGate::OnTriggerEnter(SceneObject& other) {
    BallHandler* ball = BallAdmittedByGates(other);
    if (!ball) return;
    ball->GiveBallTemperatureInGameplay(currentGateValue, true, false);
    SinkGate(GetTransform());
}

void HeatGate::ShowValue() const {
    // Zero gets no sign, and a negative number brings its own.
    valueText->text = fmt::format("{}{}", currentGateValue > 0 ? "+" : "", currentGateValue);
}

void HeatGate::ChangeMaterial() {
    _materialChanged = true;
    gateInnerModel->material = greenMaterial;
}

}  // namespace marlowfen
