/*
 * Brings up SDL's video, opens a window with an OpenGL ES 3 context, and answers for its sizes,
 * its refresh rate and its pixels. Both constructors start `Video` first and then go through
 * `Open`, which throws if no window gets a context. The members are destroyed in reverse order:
 * the context, then the window, and SDL itself last. Methods that use OpenGL count on this context
 * being current.
 */
#include "platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/screen.h"
#include "platform/screen_density.h"
#include "render/gl_object.h"

namespace marlowfen {
namespace {

glm::ivec2 SizeThatFits() {
    constexpr float kTitleBar = 40;
    const float density = ScreenDensity();
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kUsualScreenSize * density;
    const Vec2 fit = (Vec2(usable.w, usable.h) - Vec2(0, kTitleBar * density)) / kUsualScreenSize;
    // The scale is held between 0.1 and the density: at density 1.5, a fit of 1.2 is kept, while a
    // fit of 3 becomes 1.5.
    return glm::round(kUsualScreenSize * glm::clamp(std::min(fit.x, fit.y), 0.1f, density));
}

// Without a display SDL quietly falls back to one of these, and the game would run unseen for ever.
bool ShowsNothing(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

}  // namespace

Window::Video::Video(bool offscreen) {
    // This priority beats the environment's choice of driver, and the x11 hint below cannot
    // replace it.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Wayland cannot be there without this folder, and its library complains on stderr if it is tried.
    if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // With either translation on, one touch or click would arrive as both kinds of event and press
    // two fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || (!offscreen && ShowsNothing(SDL_GetCurrentVideoDriver()))) {
        // The destructor does not run when this constructor throws.
        SDL_Quit();
        throw std::runtime_error("there is no display to open a window on");
    }
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window() : _video(false) {
    Open(SizeThatFits(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // Needs a current context, which `Open` has just made.
    SDL_GL_SetSwapInterval(1);
}

Window::Window(glm::ivec2 pixels) : _video(true) {
    Open(pixels, SDL_WINDOW_HIDDEN);
}

void Window::Open(glm::ivec2 size, std::uint32_t flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    // Jagged edges are better than no game.
    for (const int samples : {4, 0}) {
        // Sample counts are fixed when a window is created, so each try needs a new one.
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
        SDL_Window* window = SDL_CreateWindow("Marlowfen", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                              size.y, SDL_WINDOW_OPENGL | flags);
        if (!window) continue;
        // On the second try this also destroys the window left by the first.
        _window.reset(window, SDL_DestroyWindow);
        if (SDL_GLContext context = SDL_GL_CreateContext(window)) {
            _context.reset(context, SDL_GL_DeleteContext);
            return;
        }
    }
    throw std::runtime_error(std::string("OpenGL ES 3 is not available: ") + SDL_GetError());
}

Vec2 Window::Pixels() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return size;
}

Vec2 Window::Points() const {
    glm::ivec2 size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return size;
}

bool Window::IsMinimised() const {
    return (SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    return SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode) == 0 ? mode.refresh_rate : 0;
}

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
}

std::vector<std::uint8_t> Window::ReadPixels() const {
    const glm::ivec2 size = Pixels();
    std::vector<std::uint8_t> pixels(std::size_t{4} * size.x * size.y);

    // By way of a plain copy: read directly, some drivers give one sample of each pixel and so lose the antialiasing.
    GLint alphaBits = 0;
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    const GlRenderbuffer storage;
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    // A multisampled blit in OpenGL ES 3 needs equal formats and equal rectangles on both sides,
    // hence the match with the window's alpha.
    glRenderbufferStorage(GL_RENDERBUFFER, alphaBits > 0 ? GL_RGBA8 : GL_RGB8, size.x, size.y);
    const GlFramebuffer copy;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, copy);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Only now, since the blit had to read from the window. Deleting the copy at the end of the
    // scope puts both bindings back to the window.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, copy);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

}  // namespace marlowfen
