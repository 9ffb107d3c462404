/*
 * Runs an Xvfb server for one test and works the game's window through xdotool, with one
 * short-lived process per call. The constructor waits for the server to report its display number.
 * `FindWindow` must succeed before any call that acts on the window, since they all use the id
 * that it stores. Closing goes through Xlib instead.
 */
#include "program/desktop.h"

#include <X11/Xlib.h>
#include <fmt/format.h>

#include <iterator>
#include <memory>

namespace marlowfen {

// Without -noreset the server starts over whenever its last client leaves, and turns away the next.
Desktop::Desktop(glm::ivec2 size, int dotsPerInch)
    : _server({"Xvfb", "-displayfd", "1", "-noreset", "-dpi", std::to_string(dotsPerInch), "-screen", "0",
               fmt::format("{}x{}x24", size.x, size.y)}) {
    // The server writes its number and then a newline to stdout, so waiting for the newline avoids
    // reading half a number.
    Eventually([this] { return _server.HasEnded() || _server.Output().ends_with('\n'); });
    if (_server.Output().empty()) throw std::runtime_error("Xvfb did not start: " + _server.Errors());
    _name = fmt::format(":{}", std::stoi(_server.Output()));
}

bool Desktop::FindWindow() {
    Process search({"env", "DISPLAY=" + _name, "xdotool", "search", "--onlyvisible", "--name", "^Marlowfen$"});
    if (search.ExitCode() != 0) return false;
    // The output has one id per line, and `stoul` stops after the first.
    _window = std::stoul(search.Output());
    return true;
}

glm::ivec2 Desktop::WindowSize() const {
    const std::string geometry = Xdotool(fmt::format("getwindowgeometry --shell {}", _window));
    // The output has lines such as WIDTH=400, and `stoi` reads from behind the equals sign to the
    // line's end.
    const auto number = [&](std::string_view name) {
        return std::stoi(geometry.substr(geometry.find(name) + name.size()));
    };
    return {number("WIDTH="), number("HEIGHT=")};
}

void Desktop::Resize(glm::ivec2 size) const {
    Xdotool(fmt::format("windowmove {0} 0 0 windowsize {0} {1} {2}", _window, size.x, size.y));
}

void Desktop::Minimise() const {
    Xdotool(fmt::format("windowunmap {}", _window));
}

void Desktop::Restore() const {
    Xdotool(fmt::format("windowmap {}", _window));
}

// xdotool can only destroy a window, without asking its owner.
void Desktop::Close() const {
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(_name.c_str()), XCloseDisplay);
    if (!display) throw std::runtime_error("cannot open the display " + _name);
    const auto atom = [&](const char* name) { return XInternAtom(display.get(), name, False); };
    XEvent request{.xclient = {.type = ClientMessage,
                               .window = _window,
                               .message_type = atom("WM_PROTOCOLS"),
                               .format = 32,
                               .data = {.l = {static_cast<long>(atom("WM_DELETE_WINDOW"))}}}};
    // With no event mask the event goes to the client that created the window. It may still sit in
    // Xlib's buffer here; `XCloseDisplay` flushes it when `display` goes out of scope.
    XSendEvent(display.get(), _window, False, NoEventMask, &request);
}

void Desktop::Click(Vec2 point) const {
    Xdotool(MouseTo(point) + " click 1");
}

void Desktop::Drag(Vec2 from, Vec2 to) const {
    // The server keeps the button pressed between these three processes.
    Xdotool(MouseTo(from) + " mousedown 1");
    Xdotool(MouseTo(to));
    Xdotool("mouseup 1");
}

std::string Desktop::MouseTo(Vec2 point) const {
    // The size is asked anew each time, so points stay right after a resize: (0.5, 0.25) of 400 by
    // 360 is pixel (200, 90).
    const glm::ivec2 pixel = point * Vec2(WindowSize());
    return fmt::format("mousemove --window {} {} {}", _window, pixel.x, pixel.y);
}

std::string Desktop::Xdotool(const std::string& words) const {
    Command command{"env", "DISPLAY=" + _name, "xdotool"};
    std::istringstream text(words);
    // Splits at white space without a shell, so no argument can contain a space.
    command.insert(command.end(), std::istream_iterator<std::string>(text), {});
    Process xdotool(command);
    if (xdotool.ExitCode() != 0) throw std::runtime_error("xdotool " + words + ": " + xdotool.Errors());
    return xdotool.Output();
}

}  // namespace marlowfen
