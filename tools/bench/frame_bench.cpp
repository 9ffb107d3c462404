/*
 * Measures what one frame costs in each phase of the game. Each benchmark plays a level from the
 * start with the automatic player, but draws and times only the steps that begin in its own phase.
 * Wall-clock and processor time are taken around the same work, and a fixed yardstick scene is
 * timed in between, so that a slower machine can be told from a slower game.
 */
#include "bench_game.h"
#include "content/look/drawing.h"
#include "display.h"
#include "engine/visuals/camera.h"
#include "measure.h"
#include "players/survey.h"
#include "render/renderer.h"

namespace marlowfen {
namespace {

enum class Phase { Menu, Course, PetBase, Arm, Wall, WinScreen };

// The order matters: the menu and win screen are ruled out first, then `canShoot` separates the
// run from the finish, where a ball below y = 0 has reached the wall.
Phase PhaseOf(const Scene& scene) {
    if (HeadlessGame::InMainMenu()) return Phase::Menu;
    if (HeadlessGame::OnWinScreen()) return Phase::WinScreen;
    if (HeadlessGame::Ball().canShoot) return ActivePetBase(scene) ? Phase::PetBase : Phase::Course;
    return HeadlessGame::Ball().GetTransform().Position().y < 0 ? Phase::Wall : Phase::Arm;
}

/// Three blended layers over the whole screen. It is drawn between the game's frames, as a yardstick for a machine
/// whose speed changes from minute to minute.
void BuildYardstick(Scene& scene) {
    scene.AddObject("Camera").Add<Camera>();
    const Vec2 half = kCanvasSize / 2.0f;
    const Sprite sheet = Drawing().Fill({-half, {-half.x, half.y}, half, {half.x, -half.y}}, Color(0.5f)).Finish();
    for (int layer = 0; layer < 3; ++layer) {
        SceneObject& object = scene.AddObject("Layer");
        object.layer = Layer::Screen;
        object.Add<Image>().sprite = sheet;
    }
}

struct FrameCosts {
    Timings waited;
    Timings processor;

    void Time(const std::function<void()>& frame) {
        // The timers are nested so that both cover the same frame; seconds become milliseconds to
        // match `waited`.
        processor.Add(1000 * ProcessorSeconds([&] { waited.Time(frame); }));
    }
};

/// Whole frames, as the game makes them: a step, the drawing, and the wait until it is on the screen.
void Frame(benchmark::State& state, Phase phase) {
    // The two screens would stay for ever.
    constexpr std::size_t kFramesOfAScreen = 300;
    constexpr std::size_t kFramesPerYardstick = 5;
    const bool onCourse = phase == Phase::Menu || phase == Phase::Course;
    const auto window = OpenBenchWindow();
    Renderer renderer(AssetsFolder(), kMaterialShaders);

    const auto show = [&](const Scene& scene) {
        renderer.Draw(scene);
        PresentAndWait(*window);
    };
    Scene yardstick({.screenSize = window->Pixels()});
    BuildYardstick(yardstick);

    for ([[maybe_unused]] auto iteration : state) {
        BenchGame bench(OnlyLevel(RealData(), onCourse ? BusiestLevel(RealData()) : FullFinish()));
        Scene& scene = bench.game.scene;
        scene.host.screenSize = window->Pixels();
        // This frame is not timed, which keeps the work of a first draw out of the samples.
        show(scene);
        if (phase != Phase::Menu) bench.Start();

        FrameCosts frames;
        FrameCosts yardsticks;
        std::size_t drawCalls = 0;
        // Play passes through every phase that is not a screen. A screen ends it, unless it is the
        // one being measured, which ends after 300 samples.
        const auto goOn = [&] {
            const Phase now = PhaseOf(scene);
            const bool screen = now == Phase::Menu || now == Phase::WinScreen;
            return !screen || (now == phase && frames.waited.Count() < kFramesOfAScreen);
        };
        bench.PlayWhile(goOn, [&] {
            // Steps outside the phase are neither drawn nor timed, so the game gets through them
            // quickly.
            if (PhaseOf(scene) != phase) return bench.game.Step();
            frames.Time([&] {
                bench.game.Step();
                show(scene);
            });
            drawCalls = std::max(drawCalls, renderer.DrawCallCount());
            // Only timed frames get this far, so 300 of them give 60 yardsticks. A phase with
            // fewer than five gives none, and Median() then throws.
            if (frames.waited.Count() % kFramesPerYardstick == 0) yardsticks.Time([&] { show(yardstick); });
        });
        frames.waited.Report(state);
        state.counters["cpu_ms"] = frames.processor.Median();
        state.counters["yardstick_ms"] = yardsticks.waited.Median();
        state.counters["yardstick_cpu_ms"] = yardsticks.processor.Median();
        state.counters["draw_calls"] = static_cast<double>(drawCalls);
    }
}
BENCHMARK_CAPTURE(Frame, menu, Phase::Menu)->Apply(Once);
BENCHMARK_CAPTURE(Frame, course, Phase::Course)->Apply(Once);
BENCHMARK_CAPTURE(Frame, pet_base, Phase::PetBase)->Apply(Once);
BENCHMARK_CAPTURE(Frame, arm, Phase::Arm)->Apply(Once);
BENCHMARK_CAPTURE(Frame, wall, Phase::Wall)->Apply(Once);
BENCHMARK_CAPTURE(Frame, win_screen, Phase::WinScreen)->Apply(Once);

}  // namespace
}  // namespace marlowfen
