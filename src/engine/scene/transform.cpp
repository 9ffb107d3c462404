#include "engine/scene/transform.h"

#include "engine/scene/scene_object.h"

namespace marlowfen {

void Transform::SetLocalPose(const Pose& pose) {
    _local = pose;
    MarkMoved();
}

void Transform::SetLocalPosition(Vec3 position) {
    _local.position = position;
    MarkMoved();
}

void Transform::SetLocalRotation(Quat rotation) {
    _local.rotation = glm::normalize(rotation);
    MarkMoved();
}

void Transform::SetLocalScale(Vec3 scale) {
    _local.scale = scale;
    MarkMoved();
}

const Pose& Transform::WorldPose() const {
    if (_worldIsStale) {
        _world = _parent ? _parent->WorldPose().ToOuter(_local) : _local;
        _worldIsStale = false;
    }
    return _world;
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(ParentPose().ToInner(position));
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(glm::conjugate(ParentPose().rotation) * rotation);
}

void Transform::Translate(Vec3 offset) {
    SetPosition(Position() + Rotation() * offset);
}

void Transform::Rotate(Vec3 eulerDegrees) {
    SetLocalRotation(_local.rotation * Euler(eulerDegrees));
}

void Transform::SetParent(Transform* parent) {
    // Going through world space would lose the local pose under a parent that is scaled to nothing.
    if (parent == _parent) return;
    for (const Transform* above = parent; above; above = above->_parent) {
        if (above == this) throw std::logic_error("an object cannot be placed under itself");
    }
    const Pose world = WorldPose();
    Link(parent);
    SetLocalPose(ParentPose().ToInner(world));
    _object.RefreshActivity();
}

void Transform::Link(Transform* parent) {
    if (_parent) std::erase(_parent->_children, this);
    _parent = parent;
    if (_parent) _parent->_children.push_back(this);
}

// Everything under a stale transform is stale too, so moving the course costs nothing for the parts nobody looked at.
void Transform::MarkMoved() {
    if (_worldIsStale) return;
    _worldIsStale = true;
    for (Transform* child : _children) child->MarkMoved();
}

}  // namespace marlowfen
