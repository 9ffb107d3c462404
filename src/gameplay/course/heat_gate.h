#pragma once

#include <memory>

#include "engine/visuals/mesh_renderer.h"
#include "engine/visuals/text.h"

namespace marlowfen {

/// Gives its value to the ball that passes through, and sinks. A negative value takes heat.
class HeatGate : public Component {
public:
    /// How long it shakes when its value changes.
    static constexpr float kPunchSeconds = 0.1f;

    Ref<Text> valueText;
    int currentGateValue = 0;
    /// The pane: red below 0, else green.
    Ref<MeshRenderer> gateInnerModel;
    std::shared_ptr<Material> greenMaterial;
    std::shared_ptr<Material> redMaterial;

    /// Adds to the gate's value, with a little shake. Once green, a gate never turns red again.
    void UpdateGateValue(int value);

private:
    void OnStart() override;
    void OnTriggerEnter(SceneObject& other) override;
    void ShowValue() const;
    void ChangeMaterial();

    Vec3 _initScale{1};
    bool _materialChanged = false;
};

}  // namespace marlowfen
