#pragma once

#include <filesystem>

#include "content/data/game_data.h"

namespace marlowfen {

/// Reads and checks tuning.toml, segments/*.toml, levels.toml and worlds.toml. The first fault throws a
/// std::runtime_error with the one-line message "file:line: reason", or "file: reason" if the file cannot be read.
GameData ReadGameData(const std::filesystem::path& assetsFolder);

}  // namespace marlowfen
