#include <fmt/ranges.h>
#include <malloc.h>

#include <map>

#include "endurance/endurance_fixture.h"
#include "gameplay/currency_manager.h"
#include "gameplay/stats_manager.h"
#include "players/player.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();  // NOLINT(bugprone-reserved-identifier)
#endif

namespace marlowfen {
namespace {

std::int64_t HeapBytes() {
#ifdef __SANITIZE_ADDRESS__
    const std::size_t bytes = __sanitizer_get_current_allocated_bytes();
#else
    const auto heap = mallinfo2();
    const std::size_t bytes = heap.uordblks + heap.hblkhd;
#endif
    return static_cast<std::int64_t>(bytes);
}

/// Bytes in use: those that drawing took, and all the rest.
struct Heap {
    std::int64_t drawing = 0;
    std::int64_t game = 0;
};

/// OpenGL cannot list its objects, but it hands out small names.
std::size_t GlObjectCount() {
    constexpr GLuint kNames = 10000;
    std::size_t count = 0;
    for (const auto is : {glIsBuffer, glIsTexture, glIsFramebuffer, glIsVertexArray, glIsProgram, glIsShader}) {
        for (GLuint name = 1; name < kNames; ++name) count += is(name);
    }
    return count;
}

using Census = std::map<std::string, std::size_t>;

Census TakeCensus(Scene& scene) {
    return {{"objects", scene.ObjectCount()},
            {"tasks", scene.Tasks().Count()},
            {"tweens", scene.Tweens().Count()},
            {"finger subscriptions", scene.GetFingers().onUpdate.SubscriberCount()},
            {"cash subscriptions", CurrencyManager::OnCashChange.SubscriberCount()},
            {"start subscriptions", HeadlessGame::Ui().startGameButton->onClick.SubscriberCount()},
            {"finish subscriptions", HeadlessGame::Ui().finishGameButton->onClick.SubscriberCount()},
            {"OpenGL objects", GlObjectCount()}};
}

/// Ends in the main menu, once all has come to rest.
void PlayRun(HeadlessGame& game) {
    constexpr int kRestSteps = 180;
    Player player(game, Player::Style::Careful);
    ASSERT_TRUE(player.PlayRun());
    player.LeaveWinScreen();
    game.Step(kRestSteps);
}

TEST_F(Endurance, EveryLapOfTheLevelsEndsWithAsMuchAliveAsTheFirst) {
    constexpr int kStepsPerDraw = 300;
    // Lists keep the room that they once needed.
    constexpr int kWarmUpLaps = 2;
    constexpr std::int64_t kGameSlack = 256 << 10;
    // The driver holds on to the buffers of more or fewer frames, as its threads happen to run.
    constexpr std::int64_t kDrawingSlack = 16 << 20;
    const int levels = static_cast<int>(data.levels.size());
    const int laps = Rounds(kWarmUpLaps + 1, (200 + levels - 1) / levels);

    HeadlessGame game(data, {.dataFolder = folder.Path(), .screenSize = kWindowSize});
    // Hot enough for pets and a deep channel, and alike in every lap.
    StatsManager::SetCurrentHeatUpgradeLevel(static_cast<int>(data.tuning.heatPrices.size()));
    Heap heap;
    game.afterStep = [&] {
        if (game.scene.FrameCount() % kStepsPerDraw != 0) return;
        const std::int64_t before = HeapBytes();
        Draw(game.scene);
        heap.drawing += HeapBytes() - before;
    };

    Census first;
    Heap warm;
    for (int lap = 1; lap <= laps; ++lap) {
        SCOPED_TRACE(lap);
        for (int run = 0; run < levels; ++run) ASSERT_NO_FATAL_FAILURE(PlayRun(game));
        const Census census = TakeCensus(game.scene);
        heap.game = HeapBytes() - heap.drawing;
        fmt::print("after {} runs: {} KiB, {} KiB more for drawing, {}\n", lap * levels, heap.game / 1024,
                   heap.drawing / 1024, census);

        if (lap == 1) first = census;
        if (lap <= kWarmUpLaps) warm = heap;
        ASSERT_EQ(census, first);
        ASSERT_LE(heap.game, warm.game + kGameSlack);
        ASSERT_LE(heap.drawing, warm.drawing + kDrawingSlack);
    }
    EXPECT_EQ(game.scene.ErrorCount(), 0);
}

}  // namespace
}  // namespace marlowfen
