#pragma once

#include <fmt/format.h>

#include <csignal>

#include "core/save.h"
#include "core/save_file/entries.h"
#include "program/desktop.h"
#include "support/assets_fixture.h"

namespace marlowfen {

/// A copy of the real program, with a display and a home folder of its own. Its assets are the real shaders and font,
/// and two levels that take a second to reach the wall, with one bundle of cash in the ball's way.
class Program : public Assets {
protected:
    /// Both the start button and the win screen's button cover this point.
    static constexpr Vec2 kThumb{0.5f, 0.65f};
    static constexpr const char* kSaveFile = ".local/share/marlowfen/Marlowfen";

    Program() {
        namespace fs = std::filesystem;
        fs::copy_file(MARLOWFEN_PROGRAM, program);
        fs::create_directory_symlink(folder.Path(), home / "assets");
        for (const fs::path name : {"shaders", "fonts"}) fs::copy(MARLOWFEN_BUILT_ASSETS / name, folder / name);

        folder.Write("segments/c.toml", "dash = { length = 8, cash = [{ z = 3 }], final_wall = true }");
        folder.Write("levels.toml",
                     R"(level = [{ name = "A", segments = ["dash"] }, { name = "B", segments = ["dash"] }])");
    }

    /// Starts it in the root folder. `variables` are NAME=value, and come after the few that it always gets.
    Command StartCommand(const Command& variables = {}) const {
        Command command{"env", "-i", "-C", "/", "HOME=" + home.Path().string(), "DISPLAY=" + desktop.Name()};
        command.insert(command.end(), variables.begin(), variables.end());
        command.push_back(program);
        return command;
    }

    void Launch(const Command& variables = {}) { game.emplace(StartCommand(variables)); }

    /// Like `Eventually`, but throws if the condition does not come to hold while the game runs.
    void Await(const std::string& what, const std::function<bool()>& condition) {
        if (Eventually([&] { return game->HasEnded() || condition(); }) && !game->HasEnded()) return;
        throw std::runtime_error(fmt::format("waited in vain for {}. The game said: {}", what, game->Errors()));
    }

    void Open(const Command& variables = {}) {
        Launch(variables);
        Await("the window", [this] { return desktop.FindWindow(); });
    }

    /// Nothing but the save tells when a button is up, so this clicks until the save shows its effect.
    void ClickUntilChanged(const std::string& key) {
        const float before = Saved(key);
        Await("a new " + key, [&] {
            desktop.Click(kThumb);
            return Saved(key) != before;
        });
    }

    /// Makes a ball that has any heat at all stay on the wall, writing records, for longer than any test.
    void MakeTheWallEndless() const {
        Edit("tuning.toml", "heat_per_level = 30", "heat_per_level = 300");
        Edit("tuning.toml", "tick_milliseconds = 31, sink_speed = 1.25", "tick_milliseconds = 1000, sink_speed = 0.1");
        Save(home / kSaveFile).SaveValueAndSync("currentHeatLevel", 2);
    }

    /// A number in the save file as it stands, or 0. Unlike a `Save`, this never touches the file.
    float Saved(const std::string& key) const {
        for (const SaveEntry& entry : ParseEntries(home.Read(kSaveFile)).value_or(SaveEntries{})) {
            if (entry.key == '"' + key + '"') return std::stof(entry.value);
        }
        return 0;
    }

    void ExpectCleanEnd() {
        EXPECT_EQ(game->ExitCode(), EXIT_SUCCESS);
        EXPECT_EQ(game->Errors(), "");
    }

    TempFolder home;
    std::filesystem::path program = home / "marlowfen";
    /// Small, because every pixel is drawn in software.
    Desktop desktop{{400, 360}};
    std::optional<Process> game;
};

}  // namespace marlowfen
