/*
 * Measures how long the game takes to show its first frame and how much memory it needs, next to a
 * program that only opens a window. For each launch the benchmark starts its own executable again
 * through a pipe, with an environment variable that names the role to play. The copy prints one
 * line after its first frame and one at its end; the parent stops the clock at the first and keeps
 * the memory figure from the second.
 */
#include "launch_bench.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "bench_game.h"
#include "display.h"
#include "measure.h"
#include "render/renderer.h"

namespace marlowfen {
namespace {

constexpr const char* kRole = "MARLOWFEN_BENCH_LAUNCH";

/// The copy tells of two moments, each with a line that holds its peak memory so far.
void Tell() {
    std::ifstream status("/proc/self/status");
    // The file is read word by word up to the peak resident size, which Linux gives in kilobytes.
    for (std::string word; status >> word && word != "VmHWM:";) continue;
    double kilobytes = 0;
    status >> kilobytes;
    fmt::print("{}\n", kilobytes / 1024);
    // Output to a pipe is held back in a buffer. Without the flush the first line could arrive
    // only when the copy exits, and the whole run would count as launch time.
    std::fflush(stdout);
}

void ShowBareWindow() {
    const auto window = OpenBenchWindow();
    // Two frames give the two lines that LaunchOne() waits for.
    for (int frame = 0; frame < 2; ++frame) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        PresentAndWait(*window);
        Tell();
    }
}

/// The first frame, and then samples of a whole run and the change of course after it.
void ShowGame() {
    constexpr int kStepsPerSample = 60;
    const GameData& data = RealData();
    const auto window = OpenBenchWindow();
    Renderer renderer(AssetsFolder(), kMaterialShaders);
    BenchGame bench(data);
    const auto show = [&] {
        renderer.Draw(bench.game.scene);
        PresentAndWait(*window);
    };
    show();
    Tell();

    bench.game.afterStep = [&] {
        if (bench.game.scene.FrameCount() % kStepsPerSample == 0) show();
    };
    bench.player.PlayRun();
    bench.player.LeaveWinScreen();
    Tell();
}

struct Launches {
    Timings firstFrame;
    double peakMegabytes = 0;

    void LaunchOne(const char* role, const TempFolder& shaderCache) {
        // getpid() runs in the parent, so the path leads to this same program, and `exec` lets the
        // copy replace the shell.
        const std::string command = fmt::format("{}={} MESA_SHADER_CACHE_DIR=\"{}\" exec /proc/{}/exe", kRole, role,
                                                shaderCache.Path().string(), getpid());
        std::shared_ptr<std::FILE> copy;
        const auto listen = [&] {
            if (!copy || std::fscanf(copy.get(), "%lf", &peakMegabytes) != 1) {
                throw std::runtime_error(command + " failed");
            }
        };
        firstFrame.Time([&] {
            // Closing the pipe waits for the copy to exit. That happens when LaunchOne() returns,
            // outside the timed part.
            if (std::FILE* pipe = popen(command.c_str(), "r")) copy.reset(pipe, pclose);
            listen();
        });
        // This overwrites the first figure. A peak never falls, so the second covers the whole
        // run.
        listen();
    }
};

/// Cold is the very first start on a machine, when the driver has yet to compile the shaders.
void Launch(benchmark::State& state, bool cold) {
    const TempFolder keptCache;
    // An untimed launch fills the shader cache that the warm launches share; cold ones get an
    // empty folder each time.
    if (!cold) Launches().LaunchOne("game", keptCache);
    Launches bare;
    Launches game;
    for ([[maybe_unused]] auto iteration : state) {
        const TempFolder bareCache;
        const TempFolder gameCache;
        bare.LaunchOne("bare", cold ? bareCache : keptCache);
        game.LaunchOne("game", cold ? gameCache : keptCache);
    }
    state.counters["bare_ms"] = bare.firstFrame.Median();
    state.counters["game_ms"] = game.firstFrame.Median();
    state.counters["times_bare"] = game.firstFrame.Median() / bare.firstFrame.Median();
    state.counters["bare_MB"] = bare.peakMegabytes;
    state.counters["extra_MB"] = game.peakMegabytes - bare.peakMegabytes;
}
BENCHMARK_CAPTURE(Launch, cold, true)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Launch, warm, false)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

bool RunAsLaunchedCopy() {
    const char* role = std::getenv(kRole);
    if (role) (role == std::string_view("game") ? ShowGame : ShowBareWindow)();
    return role != nullptr;
}

}  // namespace marlowfen
