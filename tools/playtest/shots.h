#pragma once

#include <cstdint>
#include <filesystem>

#include "content/data/game_data.h"

namespace marlowfen {

/// Plays a careful career and writes a PNG of each of its moments into `folder`, with the real renderer and no display.
/// Throws a std::runtime_error if a file cannot be written or, having written the rest, if a moment never came.
void TakeShots(const GameData& data, std::uint32_t seed, const std::filesystem::path& folder, glm::ivec2 size);

}  // namespace marlowfen
