#pragma once

#include <memory>
#include <vector>

#include "terrain/clip.h"
#include "terrain/destructible_block.h"

namespace marlowfen {

/// A wall that shapes can be cut out of. It is a grid of square blocks, so that a cut rebuilds only what is near it.
/// The grid runs right and up from its object's position, and ignores that object's rotation and scale.
class DestructibleTerrain : public Component {
public:
    std::shared_ptr<Material> material;
    /// The side of one block in world units; it must be positive.
    float blockSize = 0;
    /// How far thinning may move an outline, as a percentage of `blockSize`.
    float simplifyEpsilonPercent = 0;
    /// Columns and rows of blocks.
    int resolutionX = 10;
    int resolutionY = 10;
    /// The thickness along z.
    float depth = 1;

    /// Lays out the uncut grid as child objects. The creation step does this.
    void Initialize();

    /// The world x and y of the grid's lower left corner: the origin of terrain-local coordinates.
    Vec2 GetPositionOffset() const;

    /// The width and height of the grid, in world units.
    Vec2 Size() const { return {_width, _height}; }

    /// Cuts the shape out of every block that it overlaps. A shape may lie anywhere, however far from the wall.
    void ExecuteClip(const IClip& clip);

private:
    void OnCreate() override;

    Ref<DestructibleBlock>& BlockAt(int x, int y) { return _blocks[x + resolutionX * y]; }
    FixedPoint GridCorner(int x, int y) const { return {x * _blockSizeScaled, y * _blockSizeScaled}; }
    DestructibleBlock& CreateBlock();
    void RebuildBlock(int x, int y, const PolygonList& outlines);
    void UpdateBlockBounds(int x, int y) const;
    void UpdateEpsilon() const;

    FixedLength _blockSizeScaled = 0;
    float _width = 0;
    float _height = 0;
    std::vector<Ref<DestructibleBlock>> _blocks;
};

}  // namespace marlowfen
