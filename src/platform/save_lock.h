#pragma once

#include <filesystem>

namespace marlowfen {

/// Keeps other games out of a save folder while it lives: two at once would overwrite each other's progress. The lock
/// is the system's and leaves no file, so it ends with the process however that ends.
class SaveLock {
public:
    /// Creates the folder if need be. Throws if another game holds it; one that cannot be locked is let be.
    explicit SaveLock(const std::filesystem::path& folder);
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;
    ~SaveLock();

private:
    int _descriptor = -1;
};

}  // namespace marlowfen
