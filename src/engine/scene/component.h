#pragma once

#include "engine/ref.h"

namespace marlowfen {

class Scene;
class SceneObject;
class Transform;

/// One behaviour of a scene object, made by `SceneObject::Add`. An error that escapes a step is reported, and the
/// frame goes on.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    SceneObject& Object() const { return *_object; }
    Transform& GetTransform() const;
    Scene& GetScene() const;

    void SetEnabled(bool enabled);
    /// Enabled, and on an object that is active in the hierarchy: only then does it get steps, collide or show.
    bool IsLive() const { return _live; }

    /// It gets no further step, and leaves its object at the end of the frame.
    void Destroy();

protected:
    /// Once, when the template that holds it is whole; also if it is disabled or inactive.
    virtual void OnCreate() {}
    /// Each time it becomes live.
    virtual void OnEnable() {}
    /// Once, before its first frame step and after every creation step of its template.
    virtual void OnStart() {}
    virtual void OnFrame() { _hasFrameStep = false; }
    /// After all frame steps, tasks and tweens.
    virtual void OnLateFrame() { _hasLateFrameStep = false; }
    /// A collider of this object began or ceased to overlap one of `other`.
    virtual void OnTriggerEnter(SceneObject& /*other*/) {}
    virtual void OnTriggerExit(SceneObject& /*other*/) {}

private:
    friend class Scene;
    friend class SceneObject;
    friend class Triggers;

    void RefreshLife();

    SceneObject* _object = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _live = false;
    bool _started = false;
    bool _doomed = false;
    // The default steps clear these, which takes the thousands of passive components off the scene's lists.
    bool _hasFrameStep = true;
    bool _hasLateFrameStep = true;
};

}  // namespace marlowfen
