#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/visuals/shader_values.h"

namespace marlowfen {

/// Keeps the orthographic `Camera` on its object above `target`, and tells every shader where that camera is, how far
/// it sees and what it drew.
class SetInteractiveShaderEffects : public Component {
public:
    std::shared_ptr<const RenderTexture> rt;
    Ref<Transform> target;

private:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace marlowfen
