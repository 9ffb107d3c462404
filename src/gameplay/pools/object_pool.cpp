/*
 * Keeps a growing list of instances and finds the ones that can be reused. Whether one is free is
 * not recorded but read from the hierarchy, so deactivating an object is all it takes to return
 * it.
 */
#include "gameplay/pools/object_pool.h"

#include <algorithm>

namespace marlowfen {

void ObjectPool::Fill(const Template<>& source, Transform& parent, int count) {
    for (int i = 0; i < count; ++i) Grow(source, parent).SetActive(false);
}

SceneObject& ObjectPool::Grow(const Template<>& source, Transform& parent) {
    return *_objects.emplace_back(parent.Object().GetScene().Instantiate(source, &parent));
}

SceneObject* ObjectPool::FirstFree() const {
    // Under an inactive parent, every instance counts as free, even one just handed out.
    const auto found = std::ranges::find_if(_objects, [](const auto& each) { return !each->ActiveInHierarchy(); });
    return found == _objects.end() ? nullptr : found->Get();
}

void ObjectPool::FreeAll() const {
    for (const Ref<SceneObject>& object : _objects) {
        if (object->ActiveInHierarchy()) object->SetActive(false);
    }
}

}  // namespace marlowfen
