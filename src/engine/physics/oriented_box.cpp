/*
 * Answers overlap and ray questions for a rotated box, held as a centre, half extents and three
 * world axes.
 */
#include "engine/physics/oriented_box.h"

#include <algorithm>
#include <limits>

#include "engine/physics/colliders.h"
#include "engine/scene/transform.h"

namespace marlowfen {

OrientedBox::OrientedBox(const BoxCollider& collider) {
    const Pose& pose = collider.GetTransform().WorldPose();
    _center = pose.ToOuter(collider.center);
    // A mirrored scale must not yield a negative extent: scale -2 and size 3 give a half extent of
    // 3.
    _half = glm::abs(pose.scale * collider.size) * 0.5f;
    _axes = glm::mat3_cast(pose.rotation);
}

bool OrientedBox::Overlaps(const OrientedBox& other) const {
    const auto separates = [&](Vec3 axis) {
        // Parallel edges have a cross product near zero, which would pass the >= test as a false
        // gap.
        const bool parallelEdges = glm::dot(axis, axis) < 1e-8f;
        return !parallelEdges && glm::abs(glm::dot(other._center - _center, axis)) >= Reach(axis) + other.Reach(axis);
    };
    // Two boxes are apart exactly if one of 15 axes separates them: three face normals of each and
    // nine cross products of their edges.
    for (int i = 0; i < 3; ++i) {
        if (separates(_axes[i]) || separates(other._axes[i])) return false;
        for (int j = 0; j < 3; ++j) {
            if (separates(glm::cross(_axes[i], other._axes[j]))) return false;
        }
    }
    return true;
}

std::optional<float> OrientedBox::RayEntry(Vec3 origin, Vec3 direction) const {
    // A vector times a matrix takes its dot product with each column, which gives coordinates
    // along the box's own axes.
    const Vec3 from = (origin - _center) * _axes;
    const Vec3 along = direction * _axes;
    float entry = std::numeric_limits<float>::lowest();
    float exit = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces never crosses them: it misses if it starts outside,
        // and otherwise they set no limit.
        if (glm::abs(along[axis]) < 1e-8f) {
            if (glm::abs(from[axis]) > _half[axis]) return std::nullopt;
            continue;
        }
        // Starting at -5, moving at 1 towards a half extent of 1, gives middle 5, entry 4 and exit
        // 6.
        const float middle = -from[axis] / along[axis];
        const float halfCrossing = _half[axis] / glm::abs(along[axis]);
        entry = std::max(entry, middle - halfCrossing);
        exit = std::min(exit, middle + halfCrossing);
    }
    // A negative entry means that the ray starts inside the box or has it behind.
    if (entry < 0 || entry > exit) return std::nullopt;
    return entry;
}

}  // namespace marlowfen
