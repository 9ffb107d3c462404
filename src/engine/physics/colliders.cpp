/*
 * Finds the closest box along a ray by testing each live collider of the scene in turn, with no
 * spatial index.
 */
#include "engine/physics/colliders.h"

#include "engine/physics/oriented_box.h"
#include "engine/scene/scene.h"

namespace marlowfen {

BoxCollider* CastRay(const Scene& scene, Vec3 origin, Vec3 direction, float distance) {
    BoxCollider* nearest = nullptr;
    for (BoxCollider* collider : scene.All<BoxCollider>()) {
        if (!collider->IsLive() || collider->Object().layer == Layer::IgnoreRays) continue;
        const auto entry = OrientedBox(*collider).RayEntry(origin, direction);
        if (entry && *entry <= distance) {
            // Narrowing the limit makes later boxes compete with this hit; at an equal distance
            // the newer box wins.
            distance = *entry;
            nearest = collider;
        }
    }
    return nearest;
}

}  // namespace marlowfen
