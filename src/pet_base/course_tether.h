#pragma once

#include "engine/scene/component.h"

namespace marlowfen {

/// Ties an object that has left the moving course to the course's life: when that is destroyed, the object follows.
class CourseTether : public Component {
public:
    /// Takes `object` from its parent, so that it stands still in the world. Empty if it has no parent.
    static Ref<CourseTether> LeaveCourse(SceneObject& object);

    /// True only in the object's last frame.
    bool CourseIsGone() const { return !_formerParent; }

private:
    void OnFrame() override;

    Ref<Transform> _formerParent;
};

}  // namespace marlowfen
