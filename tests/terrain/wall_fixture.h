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
    PolygonList Outlines() const {
        PolygonList all;
        for (const DestructibleBlock* block : scene.All<DestructibleBlock>()) {
            all.insert(all.end(), block->Polygons().begin(), block->Polygons().end());
        }
        return all;
    }

    /// Whether the wall still stands at a terrain-local point.
    bool IsSolid(Vec2 point) const {
        int winding = 0;
        for (const Polygon& outline : Outlines()) {
            if (ClipperLib::PointInPolygon(VectorEx::ToVector2i(point), outline) == 0) continue;
            winding += ClipperLib::Orientation(outline) ? 1 : -1;
        }
        return winding > 0;
    }
};

}  // namespace marlowfen
