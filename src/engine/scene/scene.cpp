/*
 * Takes components through their life: registered, created, started, stepped and destroyed.
 * Building holds them in a queue until the outermost builder returns; then their creation steps
 * run, and RefreshLife queues the live ones for their start. Starting puts them on the step lists.
 * Step runs these phases as one frame and destroys last, so the raw pointers in the lists stay
 * valid while steps run.
 */
#include "engine/scene/scene.h"

#include <utility>

#include "engine/report.h"

namespace marlowfen {

// The host is declared before the generators, so its seed is ready when they read it. The
// complement gives decoration a different seed.
Scene::Scene(Host startingHost) : host(std::move(startingHost)), _random(host.seed), _decorRandom(~host.seed) {}

Scene::~Scene() = default;

SceneObject& Scene::AddObject(std::string name, Transform* parent) {
    SceneObject& object = *_objects.emplace_back(std::make_unique<SceneObject>(*this, std::move(name), _nextSerial++));
    if (parent) {
        object._transform.Link(parent);
        object.layer = parent->Object().layer;
        // Copied here because no refresh runs for a new child; under an inactive parent its
        // components must not come alive.
        object._activeInHierarchy = parent->Object()._activeInHierarchy;
    }
    return object;
}

void Scene::Build(const std::function<void()>& builder) {
    // Marks where this builder's components begin: if 3 were waiting and it adds 2 before
    // throwing, the queue is cut back to the outer build's 3.
    const std::size_t waiting = _creating.size();
    ++_buildDepth;
    try {
        builder();
    } catch (...) {
        // Half-wired components never come alive.
        _creating.resize(waiting);
        --_buildDepth;
        throw;
    }
    --_buildDepth;
    // Within an outer build this returns at once, and the outermost one runs the steps for all.
    RunCreationSteps();
}

void Scene::Step(float seconds) {
    _frameTime = seconds;
    _time += seconds;
    ++_frameCount;

    RunStarts();
    _triggers.Step();
    _fingers.Step();
    RunSteps(_frameSteps, &Component::OnFrame, &Component::_hasFrameStep);
    _tasks.Step(TaskPhase::BeforeTweens);
    _tweens.Step();
    _tasks.Step(TaskPhase::AfterTweens);
    RunStarts();
    RunSteps(_lateFrameSteps, &Component::OnLateFrame, &Component::_hasLateFrameStep);
    // Components that late steps brought alive start now, but get their first frame step in the
    // next frame.
    RunStarts();
    // Components go before objects: freeing an object first would leave dangling pointers in the
    // doomed list.
    DestroyDoomedComponents();
    DestroyDoomedObjects();
}

void Scene::ReportError(const std::exception_ptr& error) {
    ++_errorCount;
    try {
        // Rethrowing is how the type and message inside an exception_ptr are reached.
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        Report(std::string("error: ") + known.what());
    } catch (...) {
        Report("error of an unknown kind");
    }
}

void Scene::Register(Component& component, std::type_index type) {
    _byType[type].push_back(&component);
    _creating.push_back(&component);
    RunCreationSteps();
}

void Scene::RunCreationSteps() {
    if (_buildDepth > 0) return;
    // The queue is emptied first because a creation step may add components, which re-enters this
    // function and runs their creation at once.
    for (Component* component : std::exchange(_creating, {})) {
        if (component->_doomed) continue;
        Guard([component] { component->OnCreate(); });
        // Set even if OnCreate threw, since Guard keeps the error; without this flag RefreshLife
        // would never make the component live.
        component->_created = true;
        component->RefreshLife();
    }
}

void Scene::RunStarts() {
    // A start may bring more components alive, so this repeats until none wait.
    while (!_starting.empty()) {
        for (const Ref<Component>& waiting : std::exchange(_starting, {})) {
            Component* component = waiting.Get();
            // One that went dead while waiting is dropped, and RefreshLife queues it again when it
            // revives. One queued twice still starts once.
            if (!component || !component->_live || component->_started) continue;
            component->_started = true;
            _frameSteps.push_back(component);
            _lateFrameSteps.push_back(component);
            Guard([component] { component->OnStart(); });
        }
    }
}

// Only starts and destruction change these lists, and neither happens during a step.
void Scene::RunSteps(std::vector<Component*>& components, void (Component::*step)(), bool Component::*hasStep) {
    for (Component* component : components) {
        if (component->_live) Guard([=] { (component->*step)(); });
    }
    // A default step that has run clears its flag, and the component leaves this list for good.
    // One that is not live was not called and keeps its place.
    std::erase_if(components, [=](const Component* component) { return !(component->*hasStep); });
}

// A melting wall drops colliders in most frames, so this must not look at the rest of the scene.
void Scene::DestroyDoomedComponents() {
    for (Component* component : std::exchange(_doomedComponents, {})) {
        std::erase(_frameSteps, component);
        std::erase(_lateFrameSteps, component);
        std::erase(_byType[typeid(*component)], component);
        // This frees the component, so it comes after the lists are purged and its type has been
        // read.
        std::erase_if(component->Object()._components, [=](const auto& each) { return each.get() == component; });
    }
}

void Scene::DestroyDoomedObjects() {
    if (!std::exchange(_hasDoomedObjects, false)) return;

    for (const auto& object : _objects) {
        if (!object->_doomed) continue;
        const Transform* parent = object->_transform.Parent();
        // The parent's own pass through Doom takes this one along, so only the top of a doomed
        // subtree is unlinked.
        if (parent && parent->Object()._doomed) continue;
        object->_transform.Link(nullptr);
        Doom(*object);
    }

    // The step lists and the type table point into objects that the last erase frees, so they are
    // purged before it.
    const auto doomed = [](const auto& each) { return each->_doomed; };
    std::erase_if(_frameSteps, doomed);
    std::erase_if(_lateFrameSteps, doomed);
    for (auto& [type, components] : _byType) std::erase_if(components, doomed);
    std::erase_if(_objects, doomed);
}

void Scene::Doom(SceneObject& object) {
    object._doomed = true;
    // Sets the flags directly instead of calling Destroy, which keeps these components off the
    // doomed list and leaves them to the bulk erase.
    for (const auto& component : object._components) component->_doomed = true;
    for (Transform* child : object._transform.Children()) Doom(child->Object());
}

}  // namespace marlowfen
