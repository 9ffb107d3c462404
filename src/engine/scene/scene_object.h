#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace marlowfen {

/// Where an object shows, and whether rays meet it. A new object starts on its parent's layer.
enum class Layer {
    World,
    IgnoreRays,  ///< shown in the world, but rays pass through
    Effect,      ///< seen only by cameras that draw into a texture
    Screen,      ///< laid over the world, in canvas units
};

/// A named node of the scene: a transform and any number of components. The scene owns it.
class SceneObject : public Tracked {
public:
    SceneObject(Scene& scene, std::string name, std::uint64_t serial)
        : _scene(scene), _name(std::move(name)), _serial(serial) {}

    Layer layer = Layer::World;

    Scene& GetScene() const { return _scene; }
    const std::string& Name() const { return _name; }
    /// Grows with each object that the scene makes.
    std::uint64_t Serial() const { return _serial; }
    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    SceneObject& AddChild(std::string name, Vec3 localPosition = Vec3(0));

    /// Inside `Scene::Build` or a template, the creation step waits until that is whole; elsewhere it runs at once.
    template <std::derived_from<Component> T>
    T& Add() {
        return static_cast<T&>(Attach(std::make_unique<T>(), typeid(T)));
    }

    /// The first component that is a `T`, or null.
    template <class T>
    T* Find() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// Like `Find`, for a component that must be there.
    template <class T>
    T& Get() const {
        if (T* found = Find<T>()) return *found;
        throw std::logic_error("the object \"" + _name + "\" lacks a component that it needs");
    }

    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// It goes at the end of the frame, with whatever is under it then.
    void Destroy();

private:
    friend class Scene;
    friend class Transform;
    friend class Triggers;

    Component& Attach(std::unique_ptr<Component> component, std::type_index type);
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);

    Scene& _scene;
    std::string _name;
    std::uint64_t _serial;
    Transform _transform{*this};
    std::vector<std::unique_ptr<Component>> _components;
    bool _active = true;
    bool _activeInHierarchy = true;
    bool _doomed = false;
};

}  // namespace marlowfen
