#pragma once

#include <filesystem>
#include <string>

#include "content/data/game_data.h"

namespace marlowfen {

/// The largest amount of heat that any file may name.
inline constexpr int kMostHeat = 100'000;

Tuning ReadTuning(const std::filesystem::path& file);

/// Ends the message about a limit that comes from the course's speed, which may be what was edited.
std::string SpeedNote(float courseSpeed);

}  // namespace marlowfen
