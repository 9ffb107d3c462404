#include "platform/folders.h"

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

namespace marlowfen {
namespace {

std::filesystem::path Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::filesystem::path Home() {
    if (std::filesystem::path home = Variable("HOME"); !home.empty()) return home;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : "";
}

}  // namespace

std::filesystem::path AssetsFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> program(SDL_GetBasePath(), SDL_free);
    return std::filesystem::path(program ? program.get() : "") / "assets";
}

// Not SDL's preference path, which gives nothing if it cannot create the folder: the game must play on then.
std::filesystem::path DataFolder() {
    const std::filesystem::path chosen = Variable("XDG_DATA_HOME");
    return (chosen.is_absolute() ? chosen : Home() / ".local" / "share") / "marlowfen";
}

}  // namespace marlowfen
