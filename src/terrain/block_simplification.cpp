/*
 * Thins an outline by the Ramer-Douglas-Peucker method and splits what is left into chains of
 * exposed segments. Both steps read the static bounds, and the thinning `epsilon` too, so these
 * must be set for the block before `Execute` runs.
 */
#include "terrain/block_simplification.h"

namespace marlowfen {
namespace {

void AppendEdgeChains(const Polygon& ring, std::vector<EdgeChain>& chains) {
    bool inChain = false;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const FixedPoint from = ring[i];
        const FixedPoint to = ring[i + 1 < ring.size() ? i + 1 : 0];
        // Two ends on the same side mean that the segment runs along it, against the neighbour.
        // From the lower left corner (1 + 4) to the lower right (2 + 4) they share 4, the bottom,
        // so it is not exposed.
        const bool exposed = (BlockSimplification::GetMask(from) & BlockSimplification::GetMask(to)) == 0;
        if (exposed && !inChain) {
            chains.emplace_back().reserve(ring.size() - i + 1);
            chains.back().push_back(VectorEx::ToVector2f(from));
        }
        if (exposed) chains.back().push_back(VectorEx::ToVector2f(to));
        inChain = exposed;
    }
}

}  // namespace

int BlockSimplification::GetMask(FixedPoint p) {
    return (p.X == currentLowerPoint.X ? 1 : 0) | (p.X == currentUpperPoint.X ? 2 : 0) |
           (p.Y == currentLowerPoint.Y ? 4 : 0) | (p.Y == currentUpperPoint.Y ? 8 : 0);
}

bool BlockSimplification::PointNotLieOnEdges(FixedPoint p) {
    return p.X - currentLowerPoint.X > epsilon && p.Y - currentLowerPoint.Y > epsilon &&
           currentUpperPoint.X - p.X > epsilon && currentUpperPoint.Y - p.Y > epsilon;
}

void BlockSimplification::RamerDouglasPeucker(const Polygon& inPolygon, std::vector<int>& mask, int a, int b,
                                              int& removeCount) {
    // Splits at the point farthest from the chord, recurses into the left part and loops on with
    // the right.
    while (b - a >= 2) {
        const VectorEx::Line chord(inPolygon[a], inPolygon[b]);
        float greatestDistance = 0;
        int farthest = a;
        for (int i = a + 1; i < b; ++i) {
            const float distance = chord.GetDistance(inPolygon[i]);
            if (distance > greatestDistance) {
                greatestDistance = distance;
                farthest = i;
            }
        }
        // The whole stretch is now flat enough for its chord to stand in for it, so the points
        // between go, save those near a side.
        if (farthest == a || greatestDistance <= static_cast<float>(epsilon)) break;
        RamerDouglasPeucker(inPolygon, mask, a, farthest, removeCount);
        a = farthest;
    }
    for (int i = a + 1; i < b; ++i) {
        if (!PointNotLieOnEdges(inPolygon[i])) continue;
        mask[i] = 1;
        ++removeCount;
    }
}

Polygon BlockSimplification::Execute(const Polygon& inPolygon, std::vector<EdgeChain>& outEdges) {
    const int count = static_cast<int>(inPolygon.size());
    if (count < 2) return {};

    std::vector<int> mask(count);
    int removeCount = 0;
    // Fixed-point lengths are whole numbers, so a tolerance that rounds to 0 skips the thinning
    // and keeps all points.
    if (epsilon >= 1) RamerDouglasPeucker(inPolygon, mask, 0, count - 1, removeCount);

    Polygon kept;
    kept.reserve(count - removeCount);
    for (int i = 0; i < count; ++i) {
        if (mask[i] == 0) kept.push_back(inPolygon[i]);
    }
    AppendEdgeChains(kept, outEdges);
    return kept;
}

}  // namespace marlowfen
