#pragma once

#include <optional>

#include "engine/math.h"

namespace marlowfen {

class BoxCollider;

/// A collider's box as it stands in the world now.
class OrientedBox {
public:
    explicit OrientedBox(const BoxCollider& collider);

    Vec3 Center() const { return _center; }
    /// How far it reaches from its centre along `axis`, times the length of that.
    float Reach(Vec3 axis) const { return glm::dot(glm::abs(axis * _axes), _half); }

    /// Boxes that only touch do not overlap.
    bool Overlaps(const OrientedBox& other) const;
    /// A point on its surface is not inside.
    bool Contains(Vec3 point) const { return glm::all(glm::lessThan(glm::abs((point - _center) * _axes), _half)); }
    /// How far along a ray from outside it is entered, if at all.
    std::optional<float> RayEntry(Vec3 origin, Vec3 direction) const;

private:
    Vec3 _center;
    Vec3 _half;
    glm::mat3 _axes;
};

}  // namespace marlowfen
