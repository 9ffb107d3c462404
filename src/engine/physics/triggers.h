#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/colliders.h"

namespace marlowfen {

/// Tells both objects when their boxes begin or cease to overlap: all exits first, then all entries, each in the
/// order of the boxes' creation. A box that is disabled or destroyed drops its pairs without an exit.
class Triggers {
public:
    explicit Triggers(Scene& scene) : _scene(scene) {}

    void Step();

private:
    /// A box during one unbroken spell of being live.
    struct Party {
        Ref<BoxCollider> collider;
        std::uint32_t spell;

        bool Present() const;
        bool operator==(const Party& other) const {
            return collider.Get() == other.collider.Get() && spell == other.spell;
        }
    };
    struct Pair {
        Party older;
        Party newer;

        bool operator==(const Pair&) const = default;
    };
    using Handler = void (Component::*)(SceneObject&);

    std::vector<Pair> FindPairs() const;
    void Notify(const Pair& pair, Handler handler);
    void Tell(SceneObject& object, SceneObject& other, Handler handler);

    Scene& _scene;
    std::vector<Pair> _pairs;
};

}  // namespace marlowfen
