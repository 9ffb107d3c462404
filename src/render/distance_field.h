#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace marlowfen {

/// Turns an antialiased shape, one byte a pixel, into its distance field of the same size: 128 on the edge, rising to
/// 255 at `spread` pixels inside and falling to 0 as far outside. The shape needs an empty margin of `spread`.
/// FreeType can do this too, but takes milliseconds for each letter.
std::vector<std::uint8_t> DistanceField(std::span<const std::uint8_t> coverage, int width, int spread);

}  // namespace marlowfen
