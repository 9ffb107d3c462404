#pragma once

#include "gameplay/course/ice_cube.h"

namespace marlowfen {

/// The melting face of a block of ice: a ball with heat sets it going, and it frees the cash and bottles it reaches.
class IceCubeTrigger : public Component {
public:
    Ref<IceCube> myIceCube;

private:
    void OnTriggerEnter(SceneObject& other) override;
    void OnTriggerExit(SceneObject& other) override;
};

}  // namespace marlowfen
