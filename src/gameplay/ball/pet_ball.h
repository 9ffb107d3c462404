#pragma once

#include "engine/physics/colliders.h"

namespace marlowfen {

class BallClipper;
class DestructibleTerrain;

/// A small ball bred in a pet base. It rides with the ball and collects cash, then carves the final wall beside it
/// until its own heat is spent.
class PetBall : public Component {
public:
    Ref<BoxCollider> myCollider;
    /// Disabled in the template.
    Ref<BallClipper> ballClipperComponent;

    int Heat() const { return _heat; }
    bool IsDead() const { return _dead; }

    void SetupStartingHeat(int startingHeat) { _heat = startingHeat; }
    /// From now on it carves `terrain`.
    void SetupClipper(DestructibleTerrain& terrain) const;
    /// Jumps to a place in the world.
    void MoveToPosition(Vec3 pos);
    /// With no heat left it dies: it stops carving and shrinks away, but stays in the scene.
    void DealDmg(int dmg);

private:
    int _heat = 0;
    bool _dead = false;
};

}  // namespace marlowfen
