/*
 * Picks the top live virtual camera each late frame and copies its view to the real camera. The
 * view is worked out afresh even during a blend, so the blend follows a moving goal.
 */
#include "engine/visuals/camera_rig.h"

#include "engine/scene/scene.h"
#include "engine/visuals/camera.h"

namespace marlowfen {

void VirtualCamera::Raise() {
    for (const VirtualCamera* other : GetScene().All<VirtualCamera>()) {
        // One above the highest other rank; a camera already above them all keeps its rank.
        if (other != this) _rank = std::max(_rank, other->_rank + 1);
    }
}

void CameraRig::OnLateFrame() {
    VirtualCamera* top = Top();
    if (!top) return;
    if (top != _current.Get()) {
        // From what is on the screen, so that a change of mind in mid-blend does not jump.
        _blendStart = _shown;
        _blendLeft = _current ? top->blendSeconds : 0;
        _current = *top;
        // Starts without any lag behind the new target. `_current` must be set first, because
        // `FollowedOffset` reads it.
        _offset = FollowedOffset();
    }

    const float seconds = GetScene().FrameTime();
    // The exponential makes the lag independent of the frame rate: after `followLag` seconds about
    // 37% of the gap is left.
    _offset = glm::mix(FollowedOffset(), _offset, top->followLag > 0 ? glm::exp(-seconds / top->followLag) : 0.0f);
    _shown = {top->GetTransform().Position() + _offset, top->GetTransform().Rotation(), top->fieldOfView};

    _blendLeft = std::max(0.0f, _blendLeft - seconds);
    if (_blendLeft > 0) {
        const float share = Eased(Ease::InOut, 1 - _blendLeft / top->blendSeconds);
        _shown = {glm::mix(_blendStart.position, _shown.position, share),
                  glm::slerp(_blendStart.rotation, _shown.rotation, share),
                  glm::mix(_blendStart.fieldOfView, _shown.fieldOfView, share)};
    }

    GetTransform().SetPosition(_shown.position);
    GetTransform().SetRotation(_shown.rotation);
    Object().Get<Camera>().fieldOfView = _shown.fieldOfView;
}

VirtualCamera* CameraRig::Top() const {
    const auto standing = [](const VirtualCamera* camera) { return std::pair(camera->priority, camera->_rank); };
    VirtualCamera* top = nullptr;
    for (VirtualCamera* camera : GetScene().All<VirtualCamera>()) {
        // Priority decides first and rank breaks ties; of full equals the first one found stays.
        if (camera->IsLive() && (!top || standing(camera) > standing(top))) top = camera;
    }
    return top;
}

Vec3 CameraRig::FollowedOffset() const {
    return _current->follow ? _current->follow->Position() * _current->followShare : Vec3(0);
}

}  // namespace marlowfen
