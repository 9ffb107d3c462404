/*
 * Times the ball's stay in front of a gate and raises the gate's value by `BallDamage` at each
 * full interval.
 */
#include "gameplay/course/heat_gate_area.h"

#include "engine/scene/scene.h"
#include "gameplay/ball/ball_handler.h"

namespace marlowfen {

void HeatGateArea::OnFrame() {
    if (!_isOnArea) return;
    _secondsOnArea += GetScene().FrameTime();
    if (_secondsOnArea < secondsForPoints) return;
    myGate->UpdateGateValue(BallHandler::instance->BallDamage());
    // Time beyond the interval is dropped, so one frame gives at most one step.
    _secondsOnArea = 0;
}

void HeatGateArea::OnTriggerEnter(SceneObject& other) {
    if (other.Find<BallHandler>()) _isOnArea = true;
}

void HeatGateArea::OnTriggerExit(SceneObject& other) {
    if (!other.Find<BallHandler>()) return;
    _isOnArea = false;
    _secondsOnArea = 0;
}

}  // namespace marlowfen
