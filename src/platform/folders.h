#pragma once

#include <filesystem>

namespace marlowfen {

/// The `assets` folder beside the program, whatever the working folder.
std::filesystem::path AssetsFolder();

/// Where the player's progress belongs: `$XDG_DATA_HOME/marlowfen`, by default under `~/.local/share`. It need not
/// exist yet.
std::filesystem::path DataFolder();

}  // namespace marlowfen
