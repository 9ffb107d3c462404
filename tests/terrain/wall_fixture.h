#pragma once

#include "support/scene_fixture.h"
#include "support/wall.h"

namespace marlowfen {

/// In square world units; holes count against it.
inline double Area(const PolygonList& outlines) {
    double area = 0;
    for (const Polygon& outline : outlines) area += ClipperLib::Area(outline);
    return area / VectorEx::float2int64 / VectorEx::float2int64;
}

/// For a scene with one wall in it.
class WallFixture : public SceneFixture {
protected:
    PolygonList Outlines() const { return WallOutlines(scene); }
    bool IsSolid(Vec2 point) const { return WallStandsAt(scene, point); }
};

}  // namespace marlowfen
