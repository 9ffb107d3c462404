/*
 * Labels the gate with its scale, then eases an admitted ball to that scale and sinks.
 */
#include "gameplay/course/scale_gate.h"

#include "core/number_text.h"
#include "engine/time/tweens.h"
#include "gameplay/ball/ball_handler.h"
#include "gameplay/course/gate_passage.h"

namespace marlowfen {
namespace {

constexpr float kResizeSeconds = 0.3f;

}  // namespace

void ScaleGate::OnStart() {
    valueText->text = 'x' + GeneralText(scaleMulti);
}

void ScaleGate::OnTriggerEnter(SceneObject& other) {
    const BallHandler* ball = BallAdmittedByGates(other);
    if (!ball) return;
    // The value is a target, not a factor: a ball at 2 that passes x1.5 ends at 1.5.
    tween::Scale(ball->GetTransform(), scaleMulti, kResizeSeconds, Ease::OutBack);
    SinkGate(GetTransform());
}

}  // namespace marlowfen
