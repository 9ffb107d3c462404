#pragma once

#include "engine/physics/colliders.h"
#include "engine/visuals/text.h"

namespace marlowfen {

/// A block of ice. Each point of health that melts costs the ball one heat, so it never costs more than its health.
class IceCube : public Component {
public:
    /// Its local z scale is the depth that is left: 1 when whole.
    Ref<Transform> iceCubeModel;
    /// The share of the whole that melts in a second.
    float meltingSpeedMultiplier = 0;
    /// Advances through the block while it melts, so that it stays level with the ball.
    Ref<BoxCollider> myTrigger;
    /// Follows the trigger's centre.
    Ref<SceneObject> cloud;
    Ref<Text> iceHealthText;
    int iceCubeHealth = 0;

    /// It is melting.
    bool enableShrinking = false;

    /// Starts or stops the melt. The course runs at half speed during it, and at full speed after.
    void SetMelting(bool melting);

private:
    void OnStart() override;
    void OnFrame() override;
    float MeltDepth() const;
    void ShowHealth(int health);
    void KeepPaceWithBall() const;

    int _cachedHealth = 0;
};

}  // namespace marlowfen
