#pragma once

#include "terrain/clip.h"

namespace marlowfen {

/// The geometry that all clip shapes are made of.
struct Circle {
    Vec2 center{0};
    float radius = 0;

    ClipBounds Bounds() const { return {center - radius, center + radius}; }
    /// Whether its bounds overlap the square of side `size` centred on `p`. Touching is not overlapping.
    bool Overlaps(Vec2 p, float size) const;

    /// The point that lies `step` of `segmentCount` equal steps clockwise from the direction `startAngle`.
    FixedPoint RimPoint(float startAngle, int step, int segmentCount) const;
    /// `segmentCount` points, clockwise from straight below the centre.
    Polygon Outline(int segmentCount) const;
};

}  // namespace marlowfen
