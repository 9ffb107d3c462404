#pragma once

#include "engine/time/task.h"
#include "engine/visuals/particle_system.h"

namespace marlowfen {

/// A torch. The ball takes its heat once, and it goes out; pets pass it by.
class BallHeatPickup : public Component {
public:
    Ref<ParticleSystem> myParticle;

    /// Gives the heat at once, taken or not, and marks it taken for good.
    Task GiveValue();

private:
    void OnTriggerEnter(SceneObject& other) override;

    bool _pickupTaken = false;
};

}  // namespace marlowfen
