#include "render/distance_field.h"

#include <algorithm>
#include <cmath>

namespace marlowfen {
namespace {

constexpr std::uint8_t kCovered = 255;

/// The edge crosses this pixel, or runs exactly along one of its sides.
bool IsOnEdge(std::span<const std::uint8_t> coverage, int at, int width) {
    if (coverage[at] != kCovered) return coverage[at] > 0;
    return std::min({coverage[at - 1], coverage[at + 1], coverage[at - width], coverage[at + width]}) == 0;
}

}  // namespace

std::vector<std::uint8_t> DistanceField(std::span<const std::uint8_t> coverage, int width, int spread) {
    const auto side = [&](int at) { return coverage[at] > kCovered / 2 ? 1.0f : -1.0f; };
    const auto reach = static_cast<float>(spread);

    std::vector<float> nearest(coverage.size(), reach);
    for (int edge = 0; edge < std::ssize(coverage); ++edge) {
        if (!IsOnEdge(coverage, edge, width)) continue;
        // Its coverage tells how far inside the edge the middle of this pixel lies.
        const float inset = static_cast<float>(coverage[edge]) / kCovered - 0.5f;
        for (int y = -spread; y <= spread; ++y) {
            for (int x = -spread; x <= spread; ++x) {
                const int at = edge + y * width + x;
                nearest[at] = std::min(nearest[at], std::sqrt(static_cast<float>(x * x + y * y)) + side(at) * inset);
            }
        }
    }

    std::vector<std::uint8_t> field(coverage.size());
    for (int at = 0; at < std::ssize(field); ++at) {
        field[at] = static_cast<std::uint8_t>(128 + 127.5f * side(at) * nearest[at] / reach);
    }
    return field;
}

}  // namespace marlowfen
