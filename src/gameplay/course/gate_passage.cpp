/*
 * Decides whether a gate may act on what touched it, and sinks gates that were passed.
 */
#include "gameplay/course/gate_passage.h"

#include "engine/time/tweens.h"
#include "gameplay/ball/ball_handler.h"

namespace marlowfen {
namespace {

constexpr float kSinkSeconds = 0.5f;

}  // namespace

BallHandler* BallAdmittedByGates(const SceneObject& other) {
    auto* ball = other.Find<BallHandler>();
    return ball && ball->CanTakeGateBonus() ? ball : nullptr;
}

void SinkGate(Transform& gate) {
    // The depth is a target in the parent's space, and `OutBack` overshoots it before settling.
    tween::LocalMoveY(gate, -kGateSinkDepth, kSinkSeconds, Ease::OutBack);
}

}  // namespace marlowfen
