#pragma once

#include <vector>

#include "engine/scene/scene.h"
#include "engine/visuals/text.h"
#include "gameplay/ball/pet_ball.h"

namespace marlowfen {

class PetBaseGun;

/// The stretch of the course where pets are bred. It gathers heat from bottles; when the ball enters its trigger, the
/// player takes over its gun and pours that heat into the pens.
class PetBaseHandler : public Component {
public:
    static constexpr int kTransferTicks = 100;

    Ref<PetBaseGun> myGun;
    /// The heat that it holds before any bottle.
    int baseHeatBullets = 0;
    /// About how long the transfer lasts; each tick waits its share of it, in whole milliseconds.
    int travelTimeInMiliseconds = 0;
    /// Lowered when the shooting begins.
    Ref<SceneObject> purpleWall;
    Ref<Text> gatheredHeatText;
    /// Newly bred pets gather around here.
    Ref<Transform> ballPos;

    float GatheredHeat() const { return _gatheredHeat; }
    /// Heat that arrives during the transfer makes it last longer.
    void AddHeat(int heat);

    /// Breeds a pet at a place in the world. It waits in the base until the shooting ends.
    void SpawnPetBall(const Template<PetBall>& baby, Vec3 pos, int startingHeat);

    /// Swaps the ball for the gun at half speed, transfers the heat, and gives the ball back with its new pets.
    Task ManageShootingPart();

private:
    void OnStart() override { AddHeat(baseHeatBullets); }
    void OnTriggerEnter(SceneObject& other) override;
    void BeginShooting() const;
    Task ManageDmg();
    void EndShooting() const;
    void ShowHeatOnGun() const;
    void AddPetBallsToMainBall() const;

    std::vector<Ref<PetBall>> _spawnedPetBalls;
    float _gatheredHeat = 0;
    bool _started = false;
};

}  // namespace marlowfen
