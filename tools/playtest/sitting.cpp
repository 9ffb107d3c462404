/*
 * Plays runs for one player and sums up each in a RunResult. The work hangs on the game's hook
 * after a step: the referee checks first, then the numbers are taken, then the spectator looks.
 * One game and one save serve the whole sitting, so what is bought before one run still counts in
 * the next.
 */
#include "sitting.h"

#include <algorithm>
#include <stdexcept>

#include "gameplay/currency_manager.h"
#include "gameplay/stats_manager.h"
#include "players/survey.h"
#include "referee.h"

namespace marlowfen {
namespace {

constexpr int kLongestCareer = 80;

void Measure(RunResult& result) {
    const BallHandler& ball = HeadlessGame::Ball();
    result.hottest = std::max(result.hottest, ball.CurrentBallHeat());
    if (ball.canShoot) {
        result.courseSeconds += HeadlessGame::kStep;
        // Overwritten on each step of the course, so what remains is the value from the last step
        // before the wall.
        result.heat = ball.CurrentBallHeat();
        result.pets = static_cast<int>(ball.PetBalls().size());
    } else if (result.courseSeconds > 0) {
        // Steps before the course has begun, such as those spent shopping, have no course time yet
        // and count for neither part.
        result.finishSeconds += HeadlessGame::kStep;
        result.cash = ball.currentMoneyInGameplay;
        result.depth = std::max(result.depth, -ball.GetTransform().Position().y);
    }
}

}  // namespace

// Members are built in the order of their declaration: the folder must exist before the game saves
// to it, and the game before the player.
Sitting::Sitting(const GameData& data, Player::Style style, std::uint32_t seed, Vec2 screenSize)
    : _data(data),
      _game(data, {.dataFolder = _saveFolder.Path(), .seed = seed, .screenSize = screenSize}),
      _player(_game, style, seed) {}

void Sitting::Grant(float cash) {
    CurrencyManager::instance->GiveCash(cash);
}

RunResult Sitting::PlayRun() {
    const LevelData& level = _data.levels.at(GameplayManager::CurrentLevelToPlay());
    const float oldRecord = StatsManager::instance->BestHeight();
    const auto spectate = [this] {
        if (spectator) spectator(_game.scene);
    };
    RunResult result{.level = level.name};
    Referee referee(_game.scene, level);
    _game.afterStep = [&] {
        referee.Watch();
        Measure(result);
        spectate();
    };
    try {
        result.purchases = _player.Shop();
        if (!_player.PlayRun()) throw std::runtime_error("the run did not reach the win screen");
        // Heights fall as the ball sinks, so a lower one is the record: -12 beats -10.
        result.record = StatsManager::instance->BestHeight() < oldRecord;
        // The referee and the measuring stop here, so steps on the win screen cannot alter the
        // result. Only the spectator stays on.
        _game.afterStep = spectate;
        _player.LeaveWinScreen();
        if (!HeadlessGame::InMainMenu() || _game.scene.ErrorCount() > 0) {
            throw std::runtime_error("the way back to the main menu failed");
        }
    } catch (const std::exception& fault) {
        throw std::runtime_error(level.name + ": " + fault.what());
    }
    return result;
}

std::vector<RunResult> Sitting::PlayCareer() {
    // Nothing can be bought before the first run.
    std::vector<RunResult> runs{PlayRun()};
    do {
        runs.push_back(PlayRun());
    } while (!AllUpgradesBought() && std::ssize(runs) < kLongestCareer);
    return runs;
}

}  // namespace marlowfen
