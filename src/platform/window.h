#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math.h"

struct SDL_Window;

namespace marlowfen {

/// The game's window, with an antialiased OpenGL ES 3 context that is current while it lives.
class Window {
public:
    /// Opens on the display: portrait, resizable, and as large as fits. Throws if there is no display or no GL.
    Window();
    /// Needs no display and shows nowhere, for tools.
    explicit Window(glm::ivec2 pixels);

    /// The size that is drawn to.
    Vec2 Pixels() const;
    /// The size in the mouse's units, which on a dense screen are larger than pixels.
    Vec2 Points() const;
    bool IsMinimised() const;
    /// Of the display that it is on, in whole hertz; 0 if that is not known.
    int RefreshRate() const;

    void Present();

    /// What has been drawn since the last `Present`: RGBA rows from the bottom up.
    std::vector<std::uint8_t> ReadPixels() const;

private:
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        ~Video();
    };

    void Open(glm::ivec2 size, std::uint32_t flags);

    Video _video;
    std::shared_ptr<SDL_Window> _window;
    std::shared_ptr<void> _context;
};

}  // namespace marlowfen
