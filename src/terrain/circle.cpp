/*
 * Works out a circle's box test and its polygon in fixed-point coordinates.
 */
#include "terrain/circle.h"

#include <algorithm>

namespace marlowfen {

bool Circle::Overlaps(Vec2 p, float size) const {
    // Negative on both axes means overlap. Centre 5, radius 1 and a square of side 2 at 7 give 0:
    // touching.
    const Vec2 gap = glm::abs(center - p) - radius - size * 0.5f;
    return gap.x < 0 && gap.y < 0;
}

FixedPoint Circle::RimPoint(float startAngle, int step, int segmentCount) const {
    // The minus makes it clockwise: with 4 segments, step 1 from -90 is -180, the left.
    const float degrees = startAngle + -360 / static_cast<float>(segmentCount) * static_cast<float>(step);
    const float radians = degrees * VectorEx::kRadiansPerDegree;
    return VectorEx::ToVector2i(center + Vec2(std::cos(radians), std::sin(radians)) * radius);
}

Polygon Circle::Outline(int segmentCount) const {
    constexpr float kStraightDown = -90;
    Polygon outline(std::max(segmentCount, 0));
    for (int i = 0; i < segmentCount; ++i) outline[i] = RimPoint(kStraightDown, i, segmentCount);
    return outline;
}

}  // namespace marlowfen
