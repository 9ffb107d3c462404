#pragma once

#include "gameplay/course/heat_gate.h"

namespace marlowfen {

/// A stretch in front of a heat gate. While the ball stays on it the gate's value grows, faster for a hotter ball.
class HeatGateArea : public Component {
public:
    Ref<HeatGate> myGate;
    /// The time between two steps of growth.
    float secondsForPoints = 0;

private:
    void OnFrame() override;
    void OnTriggerEnter(SceneObject& other) override;
    void OnTriggerExit(SceneObject& other) override;

    bool _isOnArea = false;
    float _secondsOnArea = 0;
};

}  // namespace marlowfen
