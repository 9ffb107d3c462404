/*
 * Plays whole games with random input and checks after each step that nothing impossible has
 * happened. Monkey acts between steps through the scene's fingers and screen size, while Minder
 * follows runs and levels from outside and compares them with the game's own state. Both hold a
 * reference to the game, so they are declared after it and end before it. The loop asks for some
 * finished runs and then goes on for a random while, so that games are torn down at varied
 * moments.
 */
#include <fmt/format.h>

#include <random>

#include "endurance/endurance_fixture.h"
#include "gameplay/currency_manager.h"
#include "gameplay/stats_manager.h"

namespace marlowfen {
namespace {

/// Does to the game whatever three fingers and a window manager can, at random.
class Monkey {
public:
    Monkey(HeadlessGame& game, std::uint32_t seed) : _game(game), _dice(seed) {}

    /// Any number of things, and often none, between two steps.
    void Act() {
        Fingers& fingers = _game.scene.GetFingers();
        // Two steps in three bring nothing, and the mean is half an act per step.
        while (OneIn(3)) {
            const FingerId finger = Below(3);
            if (OneIn(100)) {
                fingers.CancelAll();
            } else if (OneIn(100)) {
                // Braces evaluate their parts from left to right, so a seed gives the same width
                // and height each time.
                _game.scene.host.screenSize = {Side(), Side()};
            } else if (OneIn(20)) {
                TapWithTwoFingers();
            } else if (OneIn(5)) {
                fingers.Press(finger, Point());
            } else if (OneIn(5)) {
                fingers.Release(finger, Point());
            } else {
                fingers.Move(finger, Point());
            }
        }
    }

    // The limit must be above zero. The result runs from 0 to limit - 1.
    int Below(std::size_t limit) { return static_cast<int>(_dice() % limit); }

private:
    bool OneIn(int chances) { return Below(chances) == 0; }
    // One pixel is the smallest window, and is tried in over a third of the cases.
    int Side() { return OneIn(3) ? 1 : 1 + Below(2000); }

    /// Where a button is or would be, whether it shows or not.
    Vec2 OnAButton() {
        const std::vector<Button*> buttons = _game.scene.All<Button>();
        return _game.PixelOf(*buttons[Below(buttons.size())]);
    }

    /// A drag may well leave the window.
    Vec2 Point() {
        if (OneIn(4)) return OnAButton();
        // Each axis runs from -50 to 149 percent. On a width of 540, that is from -270 to about
        // 804 pixels.
        const Vec2 percent{Below(200) - 50, Below(200) - 50};
        return _game.scene.host.screenSize * percent / 100.0f;
    }

    void TapWithTwoFingers() {
        const Vec2 point = OnAButton();
        // Both fingers are down on the same pixel before either lifts, so one button may be due
        // two clicks in a single step.
        for (const FingerId finger : {0, 1}) _game.scene.GetFingers().Press(finger, point);
        for (const FingerId finger : {0, 1}) _game.scene.GetFingers().Release(finger, point);
    }

    HeadlessGame& _game;
    std::mt19937 _dice;
};

/// Watches a game from step to step for what must never happen.
class Minder : public Tracked {
public:
    explicit Minder(HeadlessGame& game) : _game(game) {
        HeadlessGame::Ui().startGameButton->onClick.Subscribe(*this, [this] { ++_starts; });
    }

    int Runs() const { return _runs; }

    void Check() {
        constexpr double kLongestRunSeconds = 180;
        ASSERT_EQ(_game.scene.ErrorCount(), 0);
        ASSERT_GE(CurrencyManager::Cash(), 0);
        const Vec3 ball = HeadlessGame::Ball().GetTransform().Position();
        ASSERT_TRUE(std::isfinite(glm::length(ball)));
        ASSERT_FALSE(HeadlessGame::InMainMenu() && (HeadlessGame::OnWinScreen() || HeadlessGame::Ball().canShoot));
        // The clock restarts on leaving the win screen, so time spent in the main menu counts as
        // well.
        ASSERT_LT(_game.scene.Time() - _runBegan, kLongestRunSeconds) << "the run is stuck";

        // The exchange stores the new state and returns the old one, so this holds in the one step
        // where the win screen has just gone.
        if (std::exchange(_onWinScreen, HeadlessGame::OnWinScreen()) && !_onWinScreen) {
            _level = (_level + 1) % static_cast<int>(GameplayManager::instance->levels.size());
            _runBegan = _game.scene.Time();
            ++_runs;
        }
        // A run under way makes starts one more than runs. A second start before the first run
        // ends would make it two more.
        ASSERT_LE(_starts, _runs + 1) << "two runs at once";
        ASSERT_EQ(GameplayManager::CurrentLevelToPlay(), _level);
    }

private:
    HeadlessGame& _game;
    // Read from the game and not set to 0, because a later game carries on from the shared save.
    int _level = GameplayManager::CurrentLevelToPlay();
    int _starts = 0;
    int _runs = 0;
    double _runBegan = 0;
    bool _onWinScreen = false;
};

// All the games share one save, so they work through the levels and the upgrades. Each is torn down in mid-play.
TEST_F(Endurance, AMonkeyCannotBreakTheGame) {
    constexpr int kRunsPerGame = 2;
    constexpr int kMostExtraSteps = 2000;
    constexpr int kStepsPerDraw = 100;
    const int games = Rounds(3, 60);
    int runs = 0;
    int upgrades = 0;
    int steps = 0;
    for (std::uint32_t seed = 1; seed <= static_cast<std::uint32_t>(games); ++seed) {
        // The seed drives both the game and the monkey, but the progress a game starts with comes
        // from the seeds before it.
        HeadlessGame game(data, {.dataFolder = folder.Path(), .seed = seed});
        Monkey monkey(game, seed);
        Minder minder(game);
        int extraSteps = monkey.Below(kMostExtraSteps);
        // The extra steps are not used up until the runs are done, because the left side decides
        // first.
        for (; minder.Runs() < kRunsPerGame || extraSteps-- > 0; ++steps) {
            monkey.Act();
            game.Step();
            ASSERT_NO_FATAL_FAILURE(minder.Check()) << "seed " << seed << ", step " << game.scene.FrameCount();
            if (steps % kStepsPerDraw == 0) Draw(game.scene);
        }
        runs += minder.Runs();
        // Assigned and not added up: the levels persist in the save, so the last game already
        // holds the total.
        upgrades = StatsManager::CurrentHeatUpgradeLevel() + StatsManager::CurrentIncomeUpgradeLevel();
    }
    fmt::print("{} games, {} runs, {} steps, {} upgrades bought\n", games, runs, steps, upgrades);
}

}  // namespace
}  // namespace marlowfen
