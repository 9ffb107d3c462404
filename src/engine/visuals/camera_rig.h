#pragma once

#include <cstdint>

#include "engine/math.h"
#include "engine/scene/component.h"

namespace marlowfen {

/// A point of view for the `CameraRig`: its object's pose, shifted by what it follows.
class VirtualCamera : public Component {
public:
    int priority = 0;
    float fieldOfView = 60;
    /// How long the rig takes to get here; 0 is a cut.
    float blendSeconds = 1;
    Ref<Transform> follow;
    /// The share of the followed position that is added, for each axis.
    Vec3 followShare{1};
    /// How far it trails behind, in seconds.
    float followLag = 0;

    /// Puts it above the other cameras of its priority.
    void Raise();

private:
    friend class CameraRig;

    std::uint64_t _rank = 0;
};

/// Moves the `Camera` on its object to the top virtual camera, with an eased blend whenever that changes.
class CameraRig : public Component {
public:
    /// The virtual camera shown, or being blended to.
    const VirtualCamera* Current() const { return _current.Get(); }

private:
    struct View {
        Vec3 position{0};
        Quat rotation = kNoRotation;
        float fieldOfView = 0;
    };

    void OnLateFrame() override;
    VirtualCamera* Top() const;
    Vec3 FollowedOffset() const;

    Ref<VirtualCamera> _current;
    View _shown;
    View _blendStart;
    float _blendLeft = 0;
    Vec3 _offset{0};
};

}  // namespace marlowfen
