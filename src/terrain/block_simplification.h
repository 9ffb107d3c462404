#pragma once

#include <vector>

#include "terrain/vector_ex.h"

namespace marlowfen {

/// A stretch of a block's outline that faces the open air, in terrain-local world units. It has two points or more.
using EdgeChain = std::vector<Vec2>;

/// Thins a block's outline, so that cut after cut does not pile up points, and finds the parts of it that are exposed.
/// The terrain sets the three values before each rebuild.
class BlockSimplification {
public:
    BlockSimplification() = delete;

    /// How far a removed point may lie from the outline that is left. At 0 nothing is removed.
    static inline FixedLength epsilon = 0;
    /// The bounds of the block being rebuilt: the sides along which it meets its neighbours.
    static inline FixedPoint currentLowerPoint;
    static inline FixedPoint currentUpperPoint;

    /// The sides of the bounds that `p` lies exactly on: 1 left, 2 right, 4 bottom, 8 top, added together.
    static int GetMask(FixedPoint p);
    /// Whether `p` is more than `epsilon` inside every side. Any other point stays, to keep meeting the neighbour.
    static bool PointNotLieOnEdges(FixedPoint p);

    /// Writes 1 into `mask` for each point strictly between `a` and `b` that can go, and counts it in `removeCount`.
    static void RamerDouglasPeucker(const Polygon& inPolygon, std::vector<int>& mask, int a, int b, int& removeCount);

    /// Returns the points that stay, always the first and the last, and appends their chains to `outEdges`. A chain
    /// never runs on through the first point. Fewer than two points give nothing.
    static Polygon Execute(const Polygon& inPolygon, std::vector<EdgeChain>& outEdges);
};

}  // namespace marlowfen
