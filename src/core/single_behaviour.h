#pragma once

#include "engine/scene/scene_object.h"

namespace marlowfen {

/// Base of the scene's managers, each of which names itself as `T`. The first one created becomes `instance`; a later
/// one removes itself, unless the first has been destroyed by then.
template <class T>
class SingleBehaviour : public Component {
public:
    static inline Ref<T> instance;

protected:
    void OnCreate() override {
        if (instance) {
            Destroy();
        } else {
            instance = static_cast<T&>(*this);
        }
    }
};

}  // namespace marlowfen
