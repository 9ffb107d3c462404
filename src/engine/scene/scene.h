#pragma once

#include <filesystem>
#include <functional>
#include <unordered_map>

#include "engine/input/fingers.h"
#include "engine/physics/triggers.h"
#include "engine/random.h"
#include "engine/scene/scene_object.h"
#include "engine/screen.h"
#include "engine/time/task.h"
#include "engine/time/tween.h"
#include "engine/visuals/shader_values.h"

namespace marlowfen {

/// Fills in a fresh object: builds its subtree, wires the references, and returns the `T` that stands for the whole.
template <class T = SceneObject>
using Template = std::function<T&(SceneObject& root)>;

/// What a scene knows of the machine that runs it, and what it asks of it.
struct Host {
    std::filesystem::path dataFolder;  ///< where the application may keep files
    std::uint32_t seed = 0;
    Vec2 screenSize = kUsualScreenSize;  ///< in pixels
    int targetFrameRate = 30;
};

/// Owns every object and steps them. It needs no window: the same seed and fingers give the same frames.
class Scene : public Tracked {
public:
    explicit Scene(Host startingHost = {});
    ~Scene();

    Host host;
    /// Values that every shader can read by name.
    ShaderValues shaderGlobals;

    /// A new object at the origin of `parent`, or of the world.
    SceneObject& AddObject(std::string name, Transform* parent = nullptr);

    /// Runs `builder`, and only then the creation steps of the components that it added, in that order.
    void Build(const std::function<void()>& builder);

    template <class T>
    T& Instantiate(const Template<T>& source, Transform* parent = nullptr) {
        T* made = nullptr;
        Build([&] { made = &source(AddObject("Instance", parent)); });
        return *made;
    }

    /// Every component of exactly this class, live or not, oldest first.
    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> all;
        if (const auto found = _byType.find(typeid(T)); found != _byType.end()) {
            all.reserve(found->second.size());
            for (Component* component : found->second) all.push_back(static_cast<T*>(component));
        }
        return all;
    }

    /// One frame: starts, triggers, fingers and clicks, frame steps, tasks, tweens, late frame steps, destruction.
    /// What came alive during the frame starts before the late steps, so nothing is ever drawn unstarted.
    void Step(float seconds);

    float FrameTime() const { return _frameTime; }
    double Time() const { return _time; }
    std::uint64_t FrameCount() const { return _frameCount; }

    /// For the rules. Looks draw from `DecorRandom`, so that changing an effect never changes a run.
    Random& GetRandom() { return _random; }
    Random& DecorRandom() { return _decorRandom; }

    Fingers& GetFingers() { return _fingers; }
    TaskScheduler& Tasks() { return _tasks; }
    TweenPlayer& Tweens() { return _tweens; }

    /// Reports an error on stderr and counts it.
    void ReportError(const std::exception_ptr& error);
    int ErrorCount() const { return _errorCount; }

    /// Runs a step or handler; an error in it is reported and goes no further.
    template <class Action>
    void Guard(const Action& action) {
        try {
            action();
        } catch (...) {
            ReportError(std::current_exception());
        }
    }

    std::size_t ObjectCount() const { return _objects.size(); }

private:
    friend class Component;
    friend class SceneObject;

    void Register(Component& component, std::type_index type);
    void RunCreationSteps();
    void RunStarts();
    void RunSteps(std::vector<Component*>& components, void (Component::*step)(), bool Component::*hasStep);
    void DestroyDoomedComponents();
    void DestroyDoomedObjects();
    void Doom(SceneObject& object);

    float _frameTime = 0;
    double _time = 0;
    std::uint64_t _frameCount = 0;
    std::uint64_t _nextSerial = 0;
    int _errorCount = 0;
    int _buildDepth = 0;
    bool _hasDoomedObjects = false;
    Random _random;
    Random _decorRandom;

    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::unordered_map<std::type_index, std::vector<Component*>> _byType;
    std::vector<Component*> _creating;
    std::vector<Ref<Component>> _starting;
    std::vector<Component*> _frameSteps;
    std::vector<Component*> _lateFrameSteps;
    std::vector<Component*> _doomedComponents;

    // Declared after the objects, so that suspended tasks are torn down while their owners still stand.
    Triggers _triggers{*this};
    Fingers _fingers{*this};
    TweenPlayer _tweens{*this};
    TaskScheduler _tasks{*this};
};

}  // namespace marlowfen
