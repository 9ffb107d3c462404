#pragma once

#include "terrain/destructible_terrain.h"

namespace marlowfen {

/// A component that carves a terrain with a round tool.
class RoundClipper : public Component, public IClip {
public:
    static constexpr float kDefaultDiameter = 1.2f;

    /// Must be set before the shape first cuts.
    Ref<DestructibleTerrain> terrain;
    float diameter = kDefaultDiameter;
    /// Points to a full circle.
    int segmentCount = 10;

protected:
    float Radius() const { return _radius; }
    /// Until this is called again, a change of `diameter` has no effect.
    void TakeRadius() { _radius = diameter * 0.5f; }
    Vec2 ToTerrain(Vec3 worldPoint) const { return Vec2(worldPoint) - terrain->GetPositionOffset(); }

private:
    float _radius = kDefaultDiameter;
};

}  // namespace marlowfen
