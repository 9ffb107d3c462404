#pragma once

#include "players/player.h"
#include "support/temp_folder.h"

namespace marlowfen {

/// The real game with a save of its own on the real disk, and a careful player.
struct BenchGame {
    explicit BenchGame(const GameData& data) : game(data, {.dataFolder = saveFolder.Path()}) {}

    void Start() { game.Click(*HeadlessGame::Ui().startGameButton); }

    /// Calls `step`, which must step the game once, for as long as `goOn` holds.
    void PlayWhile(const std::function<bool()>& goOn, const std::function<void()>& step) {
        while (goOn()) {
            player.Steer();
            step();
        }
    }

    TempFolder saveFolder;
    HeadlessGame game;
    Player player{game, Player::Style::Careful};
};

/// `data` with this level alone.
inline GameData OnlyLevel(GameData data, LevelData level) {
    data.levels = {std::move(level)};
    return data;
}

/// The level with the most on it.
const LevelData& BusiestLevel(const GameData& data);

/// The heaviest finish there is: eight pets that outlast a very hot ball.
LevelData FullFinish();

}  // namespace marlowfen
