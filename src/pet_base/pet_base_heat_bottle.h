#pragma once

#include "engine/physics/colliders.h"
#include "engine/time/task.h"
#include "pet_base/course_tether.h"

namespace marlowfen {

/// A bottle of heat. Touched by the ball, it jumps to the belt and rides along its own z axis to a pet base's
/// collector. One that meets no collector is destroyed with its course.
class PetBaseHeatBottle : public Component {
public:
    /// Where in the world every bottle lands.
    static constexpr Vec3 kBeltStart{-3.7f, 0.4f, 6};
    /// In units a second.
    static constexpr float kBeltSpeed = 5;
    static constexpr float kJumpSeconds = 0.75f;

    /// A trigger; off during the jump.
    Ref<BoxCollider> myCollider;
    /// Frozen in ice: it ignores whatever touches it.
    bool cantBePickedUp = false;

    bool IsMovingOnBelt() const { return _isMovingOnBelt; }
    /// Sends it to the belt, frozen or not, unless it is riding already.
    void AutoPick();

private:
    void OnFrame() override;
    void OnTriggerEnter(SceneObject& other) override;
    Task StartMovingOnLine();

    Ref<CourseTether> _tether;
    bool _isMovingOnBelt = false;
};

}  // namespace marlowfen
