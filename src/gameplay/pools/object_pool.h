#pragma once

#include <vector>

#include "engine/scene/scene.h"

namespace marlowfen {

/// Instances of one template, kept for reuse. One is free while it is not active in the hierarchy.
class ObjectPool {
public:
    /// Adds `count` free instances under `parent`.
    void Fill(const Template<>& source, Transform& parent, int count);
    /// Adds one instance under `parent`, as the template makes it.
    SceneObject& Grow(const Template<>& source, Transform& parent);

    /// The oldest free instance, or null.
    SceneObject* FirstFree() const;
    void FreeAll() const;

private:
    std::vector<Ref<SceneObject>> _objects;
};

}  // namespace marlowfen
