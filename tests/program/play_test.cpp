/*
 * Plays the program from outside, with clicks, drags and signals, and judges it by its save file,
 * processor time and exit code. `Await` repeats an action or a check until it holds, because the
 * test cannot see when the game is ready.
 */
#include <thread>

#include "program/program_fixture.h"

namespace marlowfen {
namespace {

TEST_F(Program, TheRealFirstLevelIsPlayedWithAThumbInOnePlace) {
    // The build's own program, not the copy in `home` that has the fixture's short levels beside
    // it.
    program = MARLOWFEN_PROGRAM;
    Open();
    ClickUntilChanged("currentLevelToPlay");
    EXPECT_EQ(Saved("currentLevelToPlay"), 1);
    EXPECT_LT(Saved("bestHeight"), 0);

    desktop.Close();
    ExpectCleanEnd();
}

TEST_F(Program, TheMouseClicksAndSteersInAResizedWindow) {
    // Replaces the fixture's segment: the cash now lies at x 2, so the ball must be steered to get
    // it.
    folder.Write("segments/c.toml", "dash = { length = 24, cash = [{ x = 2, z = 20 }], final_wall = true }");
    Open();
    desktop.Resize({1, 1});
    // The button's new place lies outside the window as it was.
    desktop.Resize({400, 200});
    Await("the cash at the belt's edge", [this] {
        desktop.Click(kThumb);
        desktop.Drag({0.3f, 0.2f}, {0.9f, 0.2f});
        return Saved("currentCash") > 0;
    });

    game->Signal(SIGINT);
    ExpectCleanEnd();
}

TEST_F(Program, NeitherPlaysOnNorSpinsWhileMinimised) {
    constexpr std::chrono::duration<double> kWatch{1};
    const auto rests = [&] {
        const float record = Saved("bestHeight");
        const auto busyTime = game->BusyTime();
        std::this_thread::sleep_for(kWatch);
        // At rest means no new record and under 50 milliseconds of processor time in a second.
        return Saved("bestHeight") == record && game->BusyTime() - busyTime < kWatch / 20;
    };
    MakeTheWallEndless();
    Open();
    ClickUntilChanged("bestHeight");

    desktop.Minimise();
    Await("rest", rests);
    const float record = Saved("bestHeight");
    desktop.Restore();
    // Heights on the wall are negative, so a lower value is a better record.
    Await("play to go on", [&] { return Saved("bestHeight") < record; });

    desktop.Minimise();
    Await("rest", rests);
    game->Signal(SIGTERM);
    ExpectCleanEnd();
}

}  // namespace
}  // namespace marlowfen
