#pragma once

#include "engine/scene/transform.h"
#include "terrain/circle.h"
#include "terrain/round_clipper.h"

namespace marlowfen {

/// A circle around the component's own object. Derived classes say when it cuts.
class CircleClipper : public RoundClipper {
public:
    ClipBounds GetBounds() const override { return Shape().Bounds(); }
    Polygon GetVertices() const override { return Shape().Outline(segmentCount); }
    bool CheckBlockOverlapping(Vec2 p, float size) const override { return Shape().Overlaps(p, size); }

protected:
    /// Carves the terrain where the object is now.
    void Cut() {
        _clipPosition = ToTerrain(GetTransform().Position());
        terrain->ExecuteClip(*this);
    }

private:
    Circle Shape() const { return {_clipPosition, Radius()}; }

    Vec2 _clipPosition{0};
};

}  // namespace marlowfen
