/*
 * Drives the game in fixed steps until a quit event or signal sets the shared flag. Each pass
 * takes events first, then either restarts the pacer, steps and draws, or sleeps until the next
 * step is due.
 */
#include "platform/game_loop.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "platform/frame_pacer.h"
#include "platform/pointer_input.h"

namespace marlowfen {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr Seconds kMinimisedNap{0.1};

// Atomic because a signal handler writes it; the loop tests it between passes, so the current pass
// finishes.
std::atomic<bool> quitting = false;

double Now() {
    // A steady clock, so changing the system time causes no jump in the steps.
    return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void TakeEvents(const Window& window, Scene& scene) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) quitting = true;
        ForwardToFingers(event, window.Points(), window.Pixels(), scene.GetFingers());
    }
    scene.host.screenSize = window.Pixels();
}

}  // namespace

void QuitOnSignals() {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { quitting = true; });
}

void RunGameLoop(Window& window, Renderer& renderer, Scene& scene) {
    int refreshRate = window.RefreshRate();
    FramePacer pacer(scene.host.targetFrameRate, Now(), refreshRate);
    while (!quitting) {
        TakeEvents(window, scene);
        if (window.IsMinimised() || window.RefreshRate() != refreshRate) {
            if (window.IsMinimised()) std::this_thread::sleep_for(kMinimisedNap);
            refreshRate = window.RefreshRate();
            // Starting afresh from now means that the time spent minimised is not caught up.
            pacer = FramePacer(scene.host.targetFrameRate, Now(), refreshRate);
        } else if (const int steps = pacer.StepsDue(Now()); steps > 0) {
            // Late steps share one drawing: at 50 steps a second, being 0.05 s late gives three.
            for (int i = 0; i < steps; ++i) scene.Step(pacer.Step());
            renderer.Draw(scene);
            window.Present();
        } else {
            std::this_thread::sleep_for(Seconds(pacer.Due() - Now()));
        }
    }
}

}  // namespace marlowfen
