#pragma once

#include "engine/scene/scene.h"
#include "terrain/ball_clipper.h"

namespace marlowfen {

struct WallLayout {
    int columns = 10;
    int rows = 10;
    float blockSize = 1;
    float epsilonPercent = 0;
    Vec3 position{0};
};

/// A wall cut into blocks the way the one at the finish is.
constexpr WallLayout FinishWall(int columns, int rows) {
    return {.columns = columns, .rows = rows, .blockSize = 0.5f, .epsilonPercent = 1};
}
inline constexpr int kFinishSegmentCount = 18;

inline DestructibleTerrain& AddWall(Scene& scene, const WallLayout& layout = {}) {
    return scene.Instantiate<DestructibleTerrain>([&](SceneObject& root) -> DestructibleTerrain& {
        root.GetTransform().SetPosition(layout.position);
        auto& wall = root.Add<DestructibleTerrain>();
        wall.resolutionX = layout.columns;
        wall.resolutionY = layout.rows;
        wall.blockSize = layout.blockSize;
        wall.simplifyEpsilonPercent = layout.epsilonPercent;
        return wall;
    });
}

/// A clip shape at a world position, set to carve `wall`.
template <class Shape = BallClipper>
Shape& AddShape(DestructibleTerrain& wall, Vec2 position, float diameter = RoundClipper::kDefaultDiameter) {
    return wall.GetScene().Instantiate<Shape>([&](SceneObject& root) -> Shape& {
        root.GetTransform().SetPosition({position, 0});
        auto& shape = root.Add<Shape>();
        shape.terrain = wall;
        shape.diameter = diameter;
        return shape;
    });
}

inline DestructibleBlock& BlockAt(const DestructibleTerrain& wall, int x, int y) {
    return wall.GetTransform().Children().at(x * wall.resolutionY + y)->Object().Get<DestructibleBlock>();
}

/// Of every block in a scene with one wall in it.
inline PolygonList WallOutlines(const Scene& scene) {
    PolygonList all;
    for (const DestructibleBlock* block : scene.All<DestructibleBlock>()) {
        all.insert(all.end(), block->Polygons().begin(), block->Polygons().end());
    }
    return all;
}

/// Whether a scene's one wall still stands at a terrain-local point.
inline bool WallStandsAt(const Scene& scene, Vec2 point) {
    int winding = 0;
    for (const Polygon& outline : WallOutlines(scene)) {
        if (ClipperLib::PointInPolygon(VectorEx::ToVector2i(point), outline) == 0) continue;
        winding += ClipperLib::Orientation(outline) ? 1 : -1;
    }
    return winding > 0;
}

/// What Clipper alone leaves of `outlines`.
inline PolygonList Difference(const PolygonList& outlines, const PolygonList& cuts) {
    ClipperLib::Clipper clipper;
    clipper.AddPaths(outlines, ClipperLib::ptSubject, true);
    clipper.AddPaths(cuts, ClipperLib::ptClip, true);
    PolygonList rest;
    clipper.Execute(ClipperLib::ctDifference, rest, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return rest;
}

}  // namespace marlowfen
