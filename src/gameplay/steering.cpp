/*
 * Turns a finger's sideways drag into a clamped shift of one transform.
 */
#include "gameplay/steering.h"

#include <algorithm>

#include "core/vector3_extensions.h"
#include "engine/scene/scene.h"

namespace marlowfen {

void Steer(Transform& steered, const Finger& finger, float sensitivity) {
    if (finger.startedOverInterface || !finger.IsActive()) return;
    const float drag = finger.screenDelta.x * steered.Object().GetScene().GetFingers().ScreenFactor();
    const Vec3 before = steered.LocalPosition();
    steered.Translate(kRight * (sensitivity * drag));
    // Only x is kept from the move; y and z return to their old values, even if the object is
    // turned. Unrotated at x 1, a shift of 2 ends at 1.75.
    const float x = std::clamp(steered.LocalPosition().x, -kLaneHalfWidth, kLaneHalfWidth);
    steered.SetLocalPosition(With(before, {.x = x}));
}

}  // namespace marlowfen
