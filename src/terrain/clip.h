#pragma once

#include "terrain/vector_ex.h"

namespace marlowfen {

/// The box around a shape, in world units from the terrain's origin.
struct ClipBounds {
    Vec2 lowerPoint{0};
    Vec2 upperPoint{0};
};

/// A shape that the terrain can cut out of itself. All its coordinates are terrain-local.
class IClip {
public:
    virtual ClipBounds GetBounds() const = 0;
    /// The polygon to cut away, wound either way.
    virtual Polygon GetVertices() const = 0;
    /// Whether it may touch the square of side `size` centred on `p`. The terrain skips the block if not.
    virtual bool CheckBlockOverlapping(Vec2 p, float size) const = 0;

protected:
    ~IClip() = default;
};

}  // namespace marlowfen
