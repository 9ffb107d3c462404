/*
 * Keeps a wall as a grid of blocks and cuts shapes out of it. A cut finds the cells under the
 * shape's box, subtracts the shape's polygon from each block it may touch, and has that block
 * rebuilt. Settings for the thinning pass through the static members of `BlockSimplification`, so
 * they are written just before they are used.
 */
#include "terrain/destructible_terrain.h"

#include <algorithm>

#include "core/arithmetic.h"
#include "engine/scene/scene.h"

namespace marlowfen {
namespace {

PolygonList Subtract(const PolygonList& outlines, const Polygon& cut) {
    ClipperLib::Clipper clipper;
    clipper.AddPaths(outlines, ClipperLib::ptSubject, true);
    clipper.AddPath(cut, ClipperLib::ptClip, true);
    PolygonList rest;
    // The non-zero rule fills a simple outline whichever way it is wound, so the cut may run in
    // either direction.
    clipper.Execute(ClipperLib::ctDifference, rest, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return rest;
}

}  // namespace

void DestructibleTerrain::OnCreate() {
    // Must come before `Initialize`, which already thins the first outlines.
    UpdateEpsilon();
    _blockSizeScaled = VectorEx::ToFixedLength(blockSize);
    _width = static_cast<float>(resolutionX) * blockSize;
    _height = static_cast<float>(resolutionY) * blockSize;
    Initialize();
}

void DestructibleTerrain::Initialize() {
    _blocks.assign(static_cast<std::size_t>(resolutionX) * resolutionY, {});
    PolygonList square(1);
    for (int x = 0; x < resolutionX; ++x) {
        for (int y = 0; y < resolutionY; ++y) {
            // Counter-clockwise from the top left, as blocks expect of outer outlines.
            square[0] = {GridCorner(x, y + 1), GridCorner(x, y), GridCorner(x + 1, y), GridCorner(x + 1, y + 1)};
            BlockAt(x, y) = CreateBlock();
            RebuildBlock(x, y, square);
        }
    }
}

Vec2 DestructibleTerrain::GetPositionOffset() const {
    return GetTransform().Position();
}

void DestructibleTerrain::ExecuteClip(const IClip& clip) {
    UpdateEpsilon();
    const Polygon cut = clip.GetVertices();
    const ClipBounds bounds = clip.GetBounds();

    // With blocks of size 2, a box from 3 to 7 covers cells 1 to 3. Truncation takes -0.5 to 0, so
    // a box just outside may still pick the first cell, which the overlap check then sorts out.
    const auto cell = [this](float coordinate) { return SaturatingTruncate(coordinate / blockSize); };
    const int left = std::max(0, cell(bounds.lowerPoint.x));
    const int bottom = std::max(0, cell(bounds.lowerPoint.y));
    // A shape wholly past the far border gives a first cell beyond the last, and the loops do
    // nothing.
    const int right = std::min(resolutionX - 1, cell(bounds.upperPoint.x));
    const int top = std::min(resolutionY - 1, cell(bounds.upperPoint.y));

    for (int x = left; x <= right; ++x) {
        for (int y = bottom; y <= top; ++y) {
            if (!clip.CheckBlockOverlapping((Vec2(x, y) + 0.5f) * blockSize, blockSize)) continue;
            RebuildBlock(x, y, Subtract(BlockAt(x, y)->Polygons(), cut));
        }
    }
}

// Parenting keeps the block unturned and unscaled in the world, which is what the clip shapes reckon with.
DestructibleBlock& DestructibleTerrain::CreateBlock() {
    SceneObject& object = GetScene().AddObject("DestructableBlock");
    object.GetTransform().SetParent(&GetTransform());
    // The outlines already hold each block's place in the grid, so all blocks sit at the terrain's
    // own origin.
    object.GetTransform().SetLocalPosition(Vec3(0));
    auto& block = object.Add<DestructibleBlock>();
    block.SetMaterial(material);
    return block;
}

void DestructibleTerrain::RebuildBlock(int x, int y, const PolygonList& outlines) {
    // The bounds must be those of this block before its geometry is rebuilt, since thinning and
    // exposure are judged against them.
    UpdateBlockBounds(x, y);
    BlockAt(x, y)->UpdateGeometryWithMoreVertices(outlines, _width, _height, depth);
}

// A side with no neighbour is pushed a block out of the way, so that the wall's own border counts as exposed.
void DestructibleTerrain::UpdateBlockBounds(int x, int y) const {
    // With 4 columns, the first gets -1 as its lower side and the last gets 5 as its upper. Points
    // on the border at 0 or 4 then match no side.
    const auto lower = [](int index) { return index == 0 ? -1 : index; };
    const auto upper = [](int index, int count) { return index + 1 == count ? count + 1 : index + 1; };
    BlockSimplification::currentLowerPoint = GridCorner(lower(x), lower(y));
    BlockSimplification::currentUpperPoint = GridCorner(upper(x, resolutionX), upper(y, resolutionY));
}

void DestructibleTerrain::UpdateEpsilon() const {
    // A setting of 2 percent with blocks of size 0.5 allows a deviation of 0.01 units.
    BlockSimplification::epsilon = VectorEx::ToFixedLength(simplifyEpsilonPercent / 100 * blockSize);
}

}  // namespace marlowfen
