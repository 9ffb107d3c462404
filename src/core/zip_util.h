#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace marlowfen {

/// Inert on purpose: the game keeps no archives, so these operations touch no file.
struct ZipUtil {
    using Path = std::filesystem::path;

    static void Unzip(const Path& /*zipFilePath*/, const Path& /*location*/) {}
    static void Zip(const Path& /*zipFileName*/, const std::vector<Path>& /*files*/) {}

    /// Always gives no list.
    static std::optional<std::vector<Path>> ZipDirectoryContents(const Path& /*zipFileName*/,
                                                                 const Path& /*directoryPath*/) {
        return std::nullopt;
    }
};

}  // namespace marlowfen
