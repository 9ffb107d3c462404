/*
 * Measures what single game steps and win screen clicks cost in a headless game. Each measurement
 * starts from a new BenchGame, plays untimed up to the phase it is about, and puts only the step
 * or click itself under the timer. The collected Timings then report into the benchmark's state.
 */
#include <thread>

#include "bench_game.h"
#include "measure.h"

namespace marlowfen {
namespace {

Timings StepsOnCourse(const LevelData& level) {
    BenchGame bench(OnlyLevel(RealData(), level));
    bench.Start();
    Timings steps;
    bench.PlayWhile([] { return HeadlessGame::Ball().canShoot; }, [&] { steps.Time([&] { bench.game.Step(); }); });
    return steps;
}

void StepOnBusiestLevel(benchmark::State& state) {
    const LevelData& level = BusiestLevel(RealData());
    state.SetLabel(level.name);
    for ([[maybe_unused]] auto iteration : state) StepsOnCourse(level).Report(state);
}
BENCHMARK(StepOnBusiestLevel)->Apply(Once);

void StepOnTenfoldCourse(benchmark::State& state) {
    const LevelData& level = BusiestLevel(RealData());
    LevelData tenfold = level;
    for (int copy = 1; copy < 10; ++copy) {
        // Copies go in front and leave out the level's last segment, so that one still comes once,
        // at the very end. A level of 5 segments gives 9 * 4 + 5 = 41.
        tenfold.segments.insert(tenfold.segments.begin(), level.segments.begin(), level.segments.end() - 1);
    }
    for ([[maybe_unused]] auto iteration : state) {
        Timings steps = StepsOnCourse(tenfold);
        steps.Report(state);
        // Near 1 when the cost of a step does not depend on the length of the course.
        state.counters["times_single"] = steps.Median() / StepsOnCourse(level).Median();
    }
}
BENCHMARK(StepOnTenfoldCourse)->Apply(Once);

/// A fresh save, so every frame is a record and is written. With pauses, caches cool and the disk idles as in play.
void StepOnWall(benchmark::State& state) {
    const std::chrono::milliseconds pause(state.range(0));
    for ([[maybe_unused]] auto iteration : state) {
        BenchGame bench(OnlyLevel(RealData(), FullFinish()));
        bench.Start();
        const auto sinking = [] { return HeadlessGame::Finish().FinishInProgress(); };
        bench.game.StepUntil(sinking);
        state.counters["pets"] = static_cast<double>(HeadlessGame::Ball().PetBalls().size());
        Timings steps;
        bench.PlayWhile(sinking, [&] {
            // The pause lies outside Time, so it is not counted.
            std::this_thread::sleep_for(pause);
            steps.Time([&] { bench.game.Step(); });
        });
        steps.Report(state);
    }
}
BENCHMARK(StepOnWall)->ArgName("pause_ms")->Arg(0)->Arg(16)->Apply(Once);

/// The click's frame destroys one course and wall and builds the next: once for each level.
void WinScreenClick(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        BenchGame bench(RealData());
        Timings clicks;
        // The count is tested first, so no run is played after the last click. A run that misses
        // the win screen ends the loop early.
        while (clicks.Count() < RealData().levels.size() && bench.player.PlayRun()) {
            clicks.Time([&] { bench.game.Click(*HeadlessGame::Ui().finishGameButton); });
        }
        clicks.Report(state);
    }
}
BENCHMARK(WinScreenClick)->Apply(Once);

}  // namespace
}  // namespace marlowfen
