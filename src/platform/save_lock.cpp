/*
 * Holds an exclusive `flock` on the save folder itself for as long as its descriptor stays open.
 */
#include "platform/save_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace marlowfen {

SaveLock::SaveLock(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor >= 0 && flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // No destructor runs after a constructor throws, so the descriptor has to be closed here.
        close(_descriptor);
        throw std::runtime_error(folder.string() + ": the game is already running");
    }
}

SaveLock::~SaveLock() {
    if (_descriptor >= 0) close(_descriptor);
}

}  // namespace marlowfen
