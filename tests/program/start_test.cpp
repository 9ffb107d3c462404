/*
 * Starts the game as a process of its own and judges it from outside: by the size of its window,
 * its exit code, its error text and what is left in the save file. A test prepares files and
 * environment variables first, then launches, because a running game is not told of later changes
 * by the test. Refused starts must end by themselves, while a game that plays on is ended by a
 * signal.
 */
#include <gmock/gmock.h>

#include "program/program_fixture.h"

namespace marlowfen {
namespace {

using testing::MatchesRegex;

TEST_F(Program, OpensAPortraitWindowAsLargeAsFits) {
    Open();
    EXPECT_EQ(desktop.WindowSize(), glm::ivec2(180, 320));

    for (const int density : {1, 2}) {
        Desktop large(glm::ivec2(1920, 1080) * density, 96 * density);
        Launch({"DISPLAY=" + large.Name()});
        Await("the window", [&] { return large.FindWindow(); });
        EXPECT_EQ(large.WindowSize(), glm::ivec2(540, 960) * density);
        // The game has to end before `large`, its display, which is destroyed at the end of this
        // pass.
        game.reset();
    }
}

TEST_F(Program, ASecondGameOnOneSaveSaysSoAndLeavesItAlone) {
    Open();
    ClickUntilChanged("currentLevelToPlay");
    // Merely opening this save would move it aside.
    home.Write(kSaveFile, "spoilt");
    Process second(StartCommand());
    ASSERT_EQ(second.ExitCode(), EXIT_FAILURE);
    // The pattern must match the whole text and `[^\n]*` cannot cross a line end, so a second line
    // of errors would fail.
    EXPECT_THAT(second.Errors(), MatchesRegex("marlowfen: [^\n]*the game is already running[^\n]*\n"));
    EXPECT_EQ(home.Read(kSaveFile), "spoilt");
}

TEST_F(Program, AFailedStartSaysWhyInOneLineAndLeavesTheSaveAlone) {
    // Merely opening this save would move it aside.
    home.Write(kSaveFile, "spoilt");
    // `reason` becomes part of a regular expression. The save is read after each refusal, so the
    // first start that touches it is the one reported.
    const auto expectRefusal = [&](const std::string& reason, const Command& variables = {}) {
        SCOPED_TRACE(reason);
        Launch(variables);
        EXPECT_EQ(game->ExitCode(), EXIT_FAILURE);
        EXPECT_THAT(game->Errors(), MatchesRegex("marlowfen: [^\n]*" + reason + "[^\n]*\n"));
        EXPECT_EQ(home.Read(kSaveFile), "spoilt");
    };

    expectRefusal("no display", {"DISPLAY="});
    expectRefusal("OpenGL ES 3 is not available", {"MESA_GLES_VERSION_OVERRIDE=2.0"});

    // Each of these faults is met before the one above it.
    folder.Write("shaders/belt.glsl", "nonsense");
    expectRefusal("belt.glsl: does not compile");
    std::filesystem::remove(folder / "shaders/lit.glsl");
    expectRefusal("lit.glsl: missing");
    // The removed shader is put back, so that its absence cannot be the reason given next.
    folder.Write("shaders/lit.glsl", "void main() {}");
    folder.Write("shaders/common.glsl", "nonsense");
    expectRefusal("common.glsl: does not compile");
    std::filesystem::remove_all(folder / "fonts");
    expectRefusal("assets/fonts/");
    Edit("tuning.toml", "speed = 8", "speed = -8");
    expectRefusal("tuning.toml:1: ");
    std::filesystem::remove(home / "assets");
    expectRefusal("assets/");
}

TEST_F(Program, PlaysOnAndSaysSoOnceIfTheSaveCannotBeWritten) {
    // Permissions would not stop root.
    home.Write("file", "");
    // A plain file stands where the data folder would be, so nothing can be created below it.
    Open({"XDG_DATA_HOME=" + (home / "file").string()});
    Await("a complaint", [this] {
        desktop.Click(kThumb);
        return !game->Errors().empty();
    });

    game->Signal(SIGTERM);
    EXPECT_EQ(game->ExitCode(), EXIT_SUCCESS);
    // Read after the exit, so a second complaint made while quitting would fail too.
    EXPECT_THAT(game->Errors(), MatchesRegex("marlowfen: [^\n]*/file/marlowfen/Marlowfen: cannot write it[^\n]*\n"));
}

}  // namespace
}  // namespace marlowfen
