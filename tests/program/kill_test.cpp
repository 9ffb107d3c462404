#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>

#include "program/program_fixture.h"
#include "support/endurance.h"

namespace marlowfen {
namespace {

/// Kills `process` the moment that a file in `folder` has that change. Returns false if none came.
bool KillAtChange(Process& process, const std::filesystem::path& folder, std::uint32_t change) {
    pollfd watch{.fd = inotify_init(), .events = POLLIN};
    inotify_add_watch(watch.fd, folder.c_str(), change);
    const bool changed = poll(&watch, 1, std::chrono::milliseconds(kPatience).count()) == 1;
    process.Signal(SIGKILL);
    close(watch.fd);
    return changed;
}

using ProgramEndurance = Program;

// Each life rewrites the whole file from what it loaded, so the file also shows what the restart had.
TEST_F(ProgramEndurance, KilledWhileItWritesARecordItLosesNothing) {
    constexpr std::array kMoments{IN_CREATE, IN_MODIFY, IN_CLOSE_WRITE, IN_MOVED_TO};
    constexpr float kCashPerRun = 1.5f;
    MakeTheWallEndless();
    Save(home / kSaveFile).SaveValueAndSync("currentIncomeLevel", 1);
    Save(home / kSaveFile).SaveValueAndSync("currentLevelToPlay", 1);
    const std::filesystem::path saveFolder = (home / kSaveFile).parent_path();

    const int kills = Rounds(3, 50);
    int cutShort = 0;
    for (int life = 1; life <= kills; ++life) {
        SCOPED_TRACE(life);
        Open();
        ClickUntilChanged("bestHeight");
        const float record = Saved("bestHeight");
        ASSERT_TRUE(KillAtChange(*game, saveFolder, kMoments[life % kMoments.size()]));
        ASSERT_EQ(game->ExitCode(), 128 + SIGKILL);
        cutShort += std::distance(std::filesystem::directory_iterator(saveFolder), {}) > 1;

        EXPECT_EQ(game->Errors(), "");
        ASSERT_EQ(Saved("currentCash"), kCashPerRun * static_cast<float>(life));
        ASSERT_EQ(Saved("currentHeatLevel"), 2);
        ASSERT_EQ(Saved("currentIncomeLevel"), 1);
        ASSERT_EQ(Saved("currentLevelToPlay"), 1);
        ASSERT_LE(Saved("bestHeight"), record);
    }
    fmt::print("{} kills, of which {} left a write half done\n", kills, cutShort);
}

}  // namespace
}  // namespace marlowfen
