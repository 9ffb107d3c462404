#pragma once

#include "engine/time/task.h"
#include "engine/visuals/particle_system.h"

namespace marlowfen {

/// A bundle of cash. It pays once, to the ball or to a pet.
class MoneyPickup : public Component {
public:
    /// The part that shrinks away.
    Ref<SceneObject> cashObject;
    Ref<ParticleSystem> moneyParticle;
    /// Frozen in ice: it ignores whatever touches it.
    bool cantBePickedUp = false;

    /// Pays now, frozen or not, unless it has paid already.
    void AutoPick();

private:
    void OnTriggerEnter(SceneObject& other) override;
    Task GiveCash();

    bool _cashTaken = false;
};

}  // namespace marlowfen
