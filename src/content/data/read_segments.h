#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "content/data/game_data.h"

namespace marlowfen {

using SegmentsByName = std::map<std::string, SegmentData>;

/// Reads every .toml file of a folder, and checks that each feature fits on its segment at this course speed.
SegmentsByName ReadSegments(const std::filesystem::path& folder, float courseSpeed);

}  // namespace marlowfen
