#pragma once

#include <cstdint>
#include <vector>

#include "engine/math.h"
#include "engine/scene/component.h"

namespace marlowfen {

/// A box that follows its object's position, rotation and scale. Nothing bounces: boxes only notice each other.
class BoxCollider : public Component {
public:
    Vec3 center{0};
    Vec3 size{1};
    /// Two boxes notice each other if at least one is a trigger.
    bool isTrigger = false;
    /// It meets another box only while that one's centre is inside it, whatever that one's size.
    bool byCenter = false;

private:
    friend class Triggers;

    void OnEnable() override { ++_timesEnabled; }

    std::uint32_t _timesEnabled = 0;
};

/// An open chain of points in its object's x-y plane. It is data: no body here collides with it.
class EdgeCollider : public Component {
public:
    std::vector<Vec2> points;
};

/// The nearest live box, triggers included, that the ray enters within `distance`, or null. It passes through
/// objects on `Layer::IgnoreRays` and does not see a box that it starts in. `direction` has length 1.
BoxCollider* CastRay(const Scene& scene, Vec3 origin, Vec3 direction, float distance);

}  // namespace marlowfen
