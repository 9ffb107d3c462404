#pragma once

#include <optional>

#include "engine/math.h"

namespace marlowfen {
inline namespace Vector3Extensions {

/// Some of a vector's components.
struct PartialVec3 {
    std::optional<float> x, y, z;
};

/// A copy of `vector` with the named components replaced: `With(position, {.z = 30})`.
constexpr Vec3 With(Vec3 vector, PartialVec3 changes) {
    return {changes.x.value_or(vector.x), changes.y.value_or(vector.y), changes.z.value_or(vector.z)};
}

}  // namespace Vector3Extensions
}  // namespace marlowfen
