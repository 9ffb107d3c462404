#pragma once

#include "engine/input/fingers.h"
#include "engine/time/task.h"
#include "engine/visuals/particle_system.h"
#include "engine/visuals/text.h"

namespace marlowfen {

class PetBaseBallSpawner;

/// A pet base's gun. The finger steers it sideways, and it picks the pen straight ahead as its target.
class PetBaseGun : public Component {
public:
    /// A pen further than this from `rayPoint` is never found.
    static constexpr float kRange = 50;

    /// The search looks from here along the world's z axis.
    Ref<Transform> rayPoint;
    Ref<ParticleSystem> fireParticle;
    /// Grows to scale 1 when the shooting begins.
    Ref<SceneObject> uiParent;
    Ref<Text> heatText;

    /// The last pen that it aimed at, or null before the first.
    PetBaseBallSpawner* SelectedSpawner() const { return _selectedSpawner.Get(); }

    /// The first target is chosen before this returns.
    void EnableShooting();
    /// The last target stays selected, with its fire burning.
    void DisableShooting();
    /// Shows the heat that the base has left.
    void UpdateGunUi(int t) const { heatText->text = std::to_string(t); }

    /// Looks for a pen now, and then at intervals for as long as shooting is enabled.
    Task SearchForSpawner();

private:
    void Aim();
    void MoveGun(const Finger& finger);

    Ref<PetBaseBallSpawner> _selectedSpawner;
    bool _shootingEnabled = false;
};

}  // namespace marlowfen
