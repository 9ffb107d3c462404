/*
 * Derives a component's liveness from its own flags and its object's activity, and queues its
 * start when it first comes alive.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene.h"

namespace marlowfen {

Transform& Component::GetTransform() const {
    return _object->GetTransform();
}

Scene& Component::GetScene() const {
    return _object->GetScene();
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    RefreshLife();
}

void Component::Destroy() {
    // A second entry in the doomed list would lead the scene to a component already freed.
    if (_doomed) return;
    _doomed = true;
    GetScene()._doomedComponents.push_back(this);
    RefreshLife();
}

void Component::RefreshLife() {
    const bool live = _created && _enabled && !_doomed && _object->ActiveInHierarchy();
    if (live == _live) return;
    // Stored before OnEnable runs, so that a refresh from within it sees no change and does not
    // enable twice.
    _live = live;
    if (!live) return;
    if (!_started) GetScene()._starting.emplace_back(*this);
    GetScene().Guard([this] { OnEnable(); });
}

}  // namespace marlowfen
