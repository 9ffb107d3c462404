#pragma once

#include "engine/visuals/image.h"
#include "engine/visuals/particle_system.h"
#include "pet_base/pet_base_handler.h"

namespace marlowfen {

/// A pen that turns heat into pets. The gun finds it by the collider on its own object.
class PetBaseBallSpawner : public Component {
public:
    /// Also shown, growing, as the preview of the next pet.
    Template<PetBall> petBallTemplate;
    Ref<Transform> ballSpawnPlace;
    Ref<PetBaseHandler> myBase;
    /// For one pet; above 0.
    int neededHeat = 0;
    int babyBallStartingHeat = 0;
    /// The heat still needed.
    Ref<Text> heatText;
    Ref<Image> filler;
    /// Burns while the gun aims here.
    Ref<ParticleSystem> fireParticle;

    /// A gift that fills the pen breeds one pet, and whatever it brought beyond that is lost.
    void GiveHeat(float heat);
    void ToggleParticle(bool enable) const { fireParticle->Toggle(enable); }

private:
    void OnStart() override;
    void ShowProgress() const;
    void SpawnBabyBall() const;

    Ref<SceneObject> _fakeBall;
    float _gatheredHeat = 0;
};

}  // namespace marlowfen
