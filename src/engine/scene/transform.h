#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/ref.h"

namespace marlowfen {

class SceneObject;

/// Where a scene object is, and its place in the hierarchy. Names without "Local" are in world space.
class Transform : public Tracked {
public:
    explicit Transform(SceneObject& object) : _object(object) {}

    SceneObject& Object() const { return _object; }

    const Pose& LocalPose() const { return _local; }
    Vec3 LocalPosition() const { return _local.position; }
    Vec3 LocalScale() const { return _local.scale; }
    void SetLocalPose(const Pose& pose);
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    const Pose& WorldPose() const;
    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 WorldScale() const { return WorldPose().scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    /// Moves along its own axes, in world units whatever its scale.
    void Translate(Vec3 offset);
    /// Turns about its own axes.
    void Rotate(Vec3 eulerDegrees);

    Transform* Parent() const { return _parent; }
    const std::vector<Transform*>& Children() const { return _children; }
    /// Moves under `parent`, or out to the top with null, keeping its world pose as far as the parent's scale allows.
    void SetParent(Transform* parent);

private:
    friend class Scene;

    Pose ParentPose() const { return _parent ? _parent->WorldPose() : Pose{}; }
    void Link(Transform* parent);
    void MarkMoved();

    SceneObject& _object;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Pose _local;
    mutable Pose _world;
    mutable bool _worldIsStale = true;
};

}  // namespace marlowfen
