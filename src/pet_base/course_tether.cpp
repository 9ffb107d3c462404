/*
 * Detaches an object from its parent and destroys it once that parent is gone.
 */
#include "pet_base/course_tether.h"

#include "engine/scene/scene_object.h"

namespace marlowfen {

Ref<CourseTether> CourseTether::LeaveCourse(SceneObject& object) {
    Transform* parent = object.GetTransform().Parent();
    if (!parent) return {};
    object.GetTransform().SetParent(nullptr);
    auto& tether = object.Add<CourseTether>();
    // This reference reads as empty once the parent is destroyed, which CourseIsGone tests.
    tether._formerParent = *parent;
    return tether;
}

void CourseTether::OnFrame() {
    if (CourseIsGone()) Object().Destroy();
}

}  // namespace marlowfen
