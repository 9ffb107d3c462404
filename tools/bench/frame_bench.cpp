#include <ctime>

#include "bench_game.h"
#include "display.h"
#include "measure.h"
#include "players/survey.h"
#include "render/renderer.h"

namespace marlowfen {
namespace {

enum class Phase { Menu, Course, PetBase, Arm, Wall, WinScreen };

Phase PhaseOf(const Scene& scene) {
    if (HeadlessGame::InMainMenu()) return Phase::Menu;
    if (HeadlessGame::OnWinScreen()) return Phase::WinScreen;
    if (HeadlessGame::Ball().canShoot) return ActivePetBase(scene) ? Phase::PetBase : Phase::Course;
    return HeadlessGame::Ball().GetTransform().Position().y < 0 ? Phase::Wall : Phase::Arm;
}

/// Whole frames, as the game makes them: a step, the drawing, and the wait until it is on the screen.
void Frame(benchmark::State& state, Phase phase) {
    // The two screens would stay for ever.
    constexpr std::size_t kFramesOfAScreen = 300;
    const bool onCourse = phase == Phase::Menu || phase == Phase::Course;
    const auto window = OpenBenchWindow();
    Renderer renderer(AssetsFolder(), kMaterialShaders);

    for ([[maybe_unused]] auto iteration : state) {
        BenchGame bench(OnlyLevel(RealData(), onCourse ? BusiestLevel(RealData()) : FullFinish()));
        Scene& scene = bench.game.scene;
        scene.host.screenSize = window->Pixels();
        const auto show = [&] {
            bench.game.Step();
            renderer.Draw(scene);
            window->Present();
            glFinish();
        };
        show();
        if (phase != Phase::Menu) bench.Start();

        Timings frames;
        Timings processor;
        std::size_t drawCalls = 0;
        const auto goOn = [&] {
            const Phase now = PhaseOf(scene);
            const bool screen = now == Phase::Menu || now == Phase::WinScreen;
            return !screen || (now == phase && frames.Count() < kFramesOfAScreen);
        };
        bench.PlayWhile(goOn, [&] {
            if (PhaseOf(scene) != phase) return bench.game.Step();
            const std::clock_t start = std::clock();
            frames.Time(show);
            processor.Add(1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
            drawCalls = std::max(drawCalls, renderer.DrawCallCount());
        });
        frames.Report(state);
        state.counters["cpu_ms"] = processor.Median();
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
