#pragma once

#include "engine/math.h"
#include "program/process.h"

namespace marlowfen {

/// An X display of a test's own, with a mouse and no window manager. What fails throws.
class Desktop {
public:
    explicit Desktop(glm::ivec2 size, int dotsPerInch = 96);

    /// The value for `DISPLAY`.
    const std::string& Name() const { return _name; }

    /// Looks for a window with the game's title. Everything below acts on the last one found.
    bool FindWindow();
    glm::ivec2 WindowSize() const;
    void Resize(glm::ivec2 size) const;
    void Minimise() const;
    void Restore() const;
    /// As the button on a title bar does.
    void Close() const;

    /// Points are shares of the window's size, from its upper left corner.
    void Click(Vec2 point) const;
    void Drag(Vec2 from, Vec2 to) const;

private:
    std::string Xdotool(const std::string& words) const;
    std::string MouseTo(Vec2 point) const;

    Process _server;
    std::string _name;
    unsigned long _window = 0;
};

}  // namespace marlowfen
