#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/visuals/material.h"
#include "engine/visuals/mesh.h"

namespace marlowfen {

/// Shows a mesh at its object. Mesh and material may be shared, and may change from frame to frame.
class MeshRenderer : public Component {
public:
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<Material> material;
};

}  // namespace marlowfen
