/*
 * Converts world lengths to whole fixed-point units and builds normalised lines from two points.
 * Both line constructors end in the same helper, which needs the squared length.
 */
#include "terrain/vector_ex.h"

#include <algorithm>

namespace marlowfen::VectorEx {

FixedLength ToFixedLength(float worldUnits) {
    // Clipper finds crossings in double precision, which holds every whole number up to here.
    constexpr float kLimit = 0x1p52f;
    // NaN is caught first because clamping would let it through to an undefined cast; 1.5 becomes
    // 150000.
    return std::isnan(worldUnits) ? 0 : static_cast<FixedLength>(std::clamp(worldUnits * float2int64, -kLimit, kLimit));
}

Line::Line(FixedPoint p1, FixedPoint p2) {
    // Subtracting whole numbers before the change to float keeps short edges exact far from the
    // origin.
    const FixedLength dx = p2.X - p1.X;
    const FixedLength dy = p2.Y - p1.Y;
    PassThrough(Vec2(p1.X, p1.Y), Vec2(dx, dy), static_cast<float>(dx * dx + dy * dy));
}

Line::Line(Vec2 p1, Vec2 p2) {
    const Vec2 direction = p2 - p1;
    PassThrough(p1, direction, glm::dot(direction, direction));
    angle = std::atan2(direction.y, direction.x) * kDegreesPerRadian;
}

void Line::PassThrough(Vec2 point, Vec2 direction, float squaredLength) {
    const float length = std::sqrt(squaredLength);
    a = -direction.y / length;
    b = direction.x / length;
    c = -(a * point.x + b * point.y);
}

}  // namespace marlowfen::VectorEx
