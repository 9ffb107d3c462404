#pragma once

#include <functional>
#include <string>
#include <vector>

#include "players/player.h"
#include "support/temp_folder.h"

namespace marlowfen {

struct RunResult {
    std::string level;
    int purchases = 0;  ///< just before the run
    double courseSeconds = 0;
    double finishSeconds = 0;
    int heat = 0;  ///< at the wall
    int hottest = 0;
    float cash = 0;
    int pets = 0;
    float depth = 0;
    bool record = false;

    bool operator==(const RunResult&) const = default;
};

/// One player's game, from a fresh save in a folder of its own, under a referee. There can be one at a time.
class Sitting {
public:
    /// `data` must outlive it.
    Sitting(const GameData& data, Player::Style style, std::uint32_t seed, Vec2 screenSize = kUsualScreenSize);

    /// Runs after each step.
    std::function<void(const Scene&)> spectator;

    /// Gives the player cash to shop with.
    static void Grant(float cash);

    /// Shops, plays the next level, and returns to the main menu. A fault throws a std::runtime_error that names the
    /// level.
    RunResult PlayRun();
    /// Plays up to and including the run after the last purchase, or gives up if that is too long in coming.
    std::vector<RunResult> PlayCareer();

private:
    const GameData& _data;
    TempFolder _saveFolder;
    HeadlessGame _game;
    Player _player;
};

}  // namespace marlowfen
