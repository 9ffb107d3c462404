#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "engine/screen.h"

namespace marlowfen {

struct Options {
    std::uint32_t seed = 0;
    std::optional<std::uint32_t> randomRuns;
    std::optional<std::filesystem::path> shotsFolder;
    glm::ivec2 shotSize = kUsualScreenSize;
};

/// Throws a std::runtime_error that names the bad argument and shows the usage.
Options ReadOptions(std::span<char* const> arguments);

}  // namespace marlowfen
