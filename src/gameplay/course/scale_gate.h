#pragma once

#include "engine/visuals/text.h"

namespace marlowfen {

/// Resizes the ball that passes through, and sinks. It is shut after a heat gate, but shuts no gate itself.
class ScaleGate : public Component {
public:
    /// The ball's new scale, whatever it had before.
    float scaleMulti = 1;
    Ref<Text> valueText;

private:
    void OnStart() override;
    void OnTriggerEnter(SceneObject& other) override;
};

}  // namespace marlowfen
