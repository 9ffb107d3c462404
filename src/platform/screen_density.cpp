#include "platform/screen_density.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>

namespace marlowfen {
namespace {

constexpr float kUsualDotsPerInch = 96;
constexpr float kMillimetresPerInch = 25.4f;

template <class Result, class... Arguments>
Result Call(void* library, const char* function, Arguments... arguments) {
    return reinterpret_cast<Result (*)(Arguments...)>(SDL_LoadFunction(library, function))(arguments...);
}

// SDL knows only what the monitor says of itself, not what the desktop is set to. Xlib is loaded here as SDL loads it,
// so that the game builds and runs without it.
float X11DotsPerInch() {
    const std::unique_ptr<void, decltype(&SDL_UnloadObject)> library(SDL_LoadObject("libX11.so.6"), SDL_UnloadObject);
    void* xlib = library.get();
    void* display = xlib ? Call<void*, const char*>(xlib, "XOpenDisplay", nullptr) : nullptr;
    if (!display) return kUsualDotsPerInch;

    const char* setting = Call<const char*>(xlib, "XGetDefault", display, "Xft", "dpi");
    const auto pixels = static_cast<float>(Call<int>(xlib, "XDisplayHeight", display, 0));
    const auto inches = static_cast<float>(Call<int>(xlib, "XDisplayHeightMM", display, 0)) / kMillimetresPerInch;
    const float measured = inches > 0 ? pixels / inches : kUsualDotsPerInch;
    const float dotsPerInch = setting ? static_cast<float>(SDL_atof(setting)) : measured;
    Call<int>(xlib, "XCloseDisplay", display);
    return dotsPerInch;
}

}  // namespace

float ScreenDensity() {
    if (SDL_GetCurrentVideoDriver() != std::string_view("x11")) return 1;
    // In quarters, as desktops scale.
    return std::max(1.0f, std::round(4 * X11DotsPerInch() / kUsualDotsPerInch) / 4);
}

}  // namespace marlowfen
