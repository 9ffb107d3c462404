#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/visuals/mesh.h"

namespace marlowfen {

/// A flat picture: coloured triangles in the x-y plane, later ones over earlier ones, sharp at any size.
using Sprite = std::shared_ptr<const Mesh>;

/// Shows a sprite, unlit, on the screen or in the world.
class Image : public Component {
public:
    Sprite sprite;
    /// The share of its width that shows, from the left.
    float fillAmount = 1;
};

}  // namespace marlowfen
