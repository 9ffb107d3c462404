#pragma once

#include <memory>
#include <vector>

#include "core/single_behaviour.h"
#include "engine/input/fingers.h"
#include "engine/time/task.h"
#include "engine/visuals/camera_rig.h"
#include "engine/visuals/mesh_renderer.h"
#include "engine/visuals/particle_system.h"
#include "engine/visuals/text.h"

namespace marlowfen {

class BallClipper;
class DestructibleTerrain;
class PetBall;

/// One tier of heat: the ball's look from `baseTemperature` up to the next tier's.
struct BallSettings {
    int baseTemperature = 0;
    /// The ball wears a copy, so its glow never reaches this one.
    std::shared_ptr<Material> baseMaterial;
};

/// The player's ball. The run, the course and the final wall drive it; it decides nothing about when a run begins or
/// ends. The implementation is split by idea: `ball_handler.cpp` (states and motion), `ball_heat.cpp`,
/// `ball_finish.cpp` and `ball_pets.cpp`.
class BallHandler : public SingleBehaviour<BallHandler> {
public:
    static constexpr std::size_t kMaxPetBalls = 8;
    /// See `BallDamage`.
    static constexpr int kHeatPerDamage = 10;
    /// The world y at which the arm waits, out of sight.
    static constexpr float kArmRaisedY = 6;

    /// At least one, ascending, the first from 0.
    std::vector<BallSettings> ballsSettings;
    /// Units moved by a drag across the screen.
    float moveSensitivity = 0;
    Ref<Text> ballHeatText;
    /// Hops on a change of tier, and lands on its local origin.
    Ref<SceneObject> ballModelParent;
    /// A mesh of diameter 1: its world scale is the width of the channel that the ball melts.
    Ref<MeshRenderer> ballMeshRenderer;
    /// Rolls on the course and wobbles on the wall.
    Ref<Transform> ballRotationParent;
    Ref<Transform> petBallsParent;
    /// Disabled except on the final wall.
    Ref<BallClipper> ballClipperComponent;
    /// Carries the ball onto the wall; inactive and raised until then.
    Ref<SceneObject> ballArm;
    /// Where the pets go on the wall, one for each that can be carried.
    std::vector<Ref<Transform>> babyBallPlaces;
    /// Holds `ballHeatText`.
    Ref<Transform> heatUi;

    Ref<ParticleSystem> ballHeatParticle;
    Ref<ParticleSystem> ballSmokeParticle;
    Ref<ParticleSystem> ballWaterParticle;
    Ref<ParticleSystem> ballFinalWallParticle;
    Ref<ParticleSystem> trailParticle;
    Ref<ParticleSystem> heatParticle;

    Ref<VirtualCamera> mainMenuCamera;
    Ref<VirtualCamera> gameplayCamera;
    Ref<VirtualCamera> petBaseCamera;
    Ref<VirtualCamera> finishCamera;

    Ref<ParticleSystem> evolveUpgradeParticle;
    Ref<ParticleSystem> incomeUpgradeParticle;

    /// The ends of the heat effect. No rule reads them.
    Color startingColor{0};
    Color endingColor{0};

    /// The cash earned in this run.
    float currentMoneyInGameplay = 0;
    /// The ball is on the course: set when a run begins, cleared when it reaches the final wall.
    bool canShoot = false;

    // States

    /// Once, at start-up: the main-menu state and the upgrade buttons.
    void InitializeBall();
    /// Back to the origin and its normal size, with the heat that the upgrades give.
    void EnableCorrectBallInMainMenu();
    /// Begins a run: the ball rolls and follows the finger.
    void EnableBall();
    /// Ends a run: it stops steering and carving, and its pets are destroyed.
    void DisableBall();
    /// Undoes whatever a failed run left switched on.
    void AbandonRun();
    /// Hides the ball under the course while the pet base's gun is in play.
    void EnablePetBaseMovement();
    /// Shows it again, at scale 1 whatever it had before.
    void DisablePetBaseMovement();

    float BallSensitivity() const { return moveSensitivity; }

    // Cameras and effects

    void MainMenuCameraFocus() const { mainMenuCamera->Raise(); }
    void GameplayCameraFocus() const { gameplayCamera->Raise(); }
    void PetBaseCameraFocus() const { petBaseCamera->Raise(); }
    void FinishCameraFocus() const { finishCamera->Raise(); }

    void ToggleIceCubeParticles(bool enable) const;
    void ToggleFinishParticles(bool enable) const;
    void PlayIncomeParticle() const { incomeUpgradeParticle->Play(); }
    void PlayBallMaterialChangeParticle() const { evolveUpgradeParticle->Play(); }

    // Heat

    int CurrentBallHeat() const { return _currentBallHeat; }
    /// How near the heat is to full glow, from 0 to 1.
    float HeatProgress() const;
    /// False for a second after each heat gate.
    bool CanTakeGateBonus() const { return _canTakeGateBonus; }
    /// What a gate gains with each step of the ball on its area: a tenth of the heat, and at least 1.
    int BallDamage() const;

    /// The one way in for a change of heat, which never falls below 0. With `inMainMenu`, `value` is ignored and the
    /// heat becomes what the upgrades give.
    void GiveBallTemperatureInGameplay(int value, bool fromGate, bool inMainMenu);
    /// Puts on the look of the present tier: with a hop, or at once on the final wall.
    Task UpgradeBallMaterial();

    // The final wall

    /// Lowers the arm, or raises and hides it.
    Task AttachArm(bool attach) const;
    /// Places the pets and sets them and the ball to carve `terrain`. Steering pauses meanwhile, and is halved after.
    Task SetupBallForFinish(Ref<DestructibleTerrain> terrain);

    // Pets

    /// In the order in which they joined, dead ones included.
    const std::vector<Ref<PetBall>>& PetBalls() const { return _myPetBalls; }
    /// Takes it along, or destroys it if there is no room.
    void AddPetBall(PetBall& pb);
    void DealDmgToBabyBalls(int dmg);

private:
    void OnFrame() override;
    void StartSteering();
    void StopSteering();
    void MoveBall(const Finger& finger);
    void MoveBallHeatUi(bool normalState) const;

    const BallSettings& CurrentBallSetting(bool refreshParticle);
    void WearTierMaterial();
    Material& BallMaterial() const { return *ballMeshRenderer->material; }
    void MakeBallMaterialMoreHot(float progress);
    Task UpdateBallHeatText(bool animateColor, float cachedGunValue) const;
    Task BlockGateBonus();

    void DestroyAllPetBalls();

    std::vector<Ref<PetBall>> _myPetBalls;
    int _currentBallHeat = 0;
    bool _enableFinishMovement = false;
    bool _canTakeGateBonus = false;
};

}  // namespace marlowfen
