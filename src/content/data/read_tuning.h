#pragma once

#include <filesystem>

#include "content/data/game_data.h"

namespace marlowfen {

/// The largest amount of heat that any file may name.
inline constexpr int kMostHeat = 100'000;

Tuning ReadTuning(const std::filesystem::path& file);

}  // namespace marlowfen
