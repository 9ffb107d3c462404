/*
 * Scales raw generator bits by hand, because the standard distributions may give different numbers
 * in different libraries.
 */
#include "engine/random.h"

#include <algorithm>

namespace marlowfen {
namespace {

template <class Vector>
Vector InsideUnitBall(Random& random) {
    // Draws from the enclosing square or cube until a point falls inside: (0.9, 0.9) has squared
    // length 1.62 and is redrawn.
    Vector point;
    do {
        for (int axis = 0; axis < Vector::length(); ++axis) point[axis] = random.Range(-1, 1);
    } while (glm::dot(point, point) > 1);
    return point;
}

}  // namespace

float Random::Range(float low, float high) {
    // A float holds every 24-bit integer exactly, so the share can reach both 0 and 1.
    constexpr std::uint32_t kSteps = (1 << 24) - 1;
    const float share = static_cast<float>(_generator() & kSteps) / kSteps;
    // Rounding could otherwise carry the sum just past the upper end.
    return std::min(low + (high - low) * share, high);
}

Vec2 Random::InsideUnitCircle() {
    return InsideUnitBall<Vec2>(*this);
}

Vec3 Random::InsideUnitSphere() {
    return InsideUnitBall<Vec3>(*this);
}

}  // namespace marlowfen
