/*
 * Links an object with its components and children, and passes changes of activity down the tree.
 * SetActive first updates the flags of the whole affected subtree, then refreshes the components
 * collected on the way. Destroy only sets marks, which the scene acts on at the end of the frame.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/scene.h"

namespace marlowfen {

SceneObject& SceneObject::AddChild(std::string name, Vec3 localPosition) {
    SceneObject& child = _scene.AddObject(std::move(name), &_transform);
    child._transform.SetLocalPosition(localPosition);
    return child;
}

void SceneObject::SetActive(bool active) {
    _active = active;
    RefreshActivity();
}

void SceneObject::Destroy() {
    _doomed = true;
    _scene._hasDoomedObjects = true;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, std::type_index type) {
    Component& attached = *_components.emplace_back(std::move(component));
    // Must precede Register, which may run the creation step at once, and that may ask for the
    // object.
    attached._object = this;
    _scene.Register(attached, type);
    return attached;
}

// The flags settle first, because an enabling step may rearrange the very subtree being walked.
void SceneObject::RefreshActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    for (Component* component : affected) component->RefreshLife();
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const Transform* parent = _transform.Parent();
    const bool active = _active && (!parent || parent->Object()._activeInHierarchy);
    // If this object's state stays the same, so does everything below it, and the walk ends here.
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    for (const auto& component : _components) affected.push_back(component.get());
    for (Transform* child : _transform.Children()) child->Object().SpreadActivity(affected);
}

}  // namespace marlowfen
