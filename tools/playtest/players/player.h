#pragma once

#include <cstdint>

#include "engine/random.h"
#include "support/headless_game.h"

namespace marlowfen {

class PetBaseBallSpawner;
class PetBaseHandler;

/// Plays a game through its fingers and buttons, and steers no faster than a thumb.
class Player {
public:
    enum class Style {
        Careful,  ///< takes the best line and the best pen, and winds its way down the wall
        Idle,     ///< never steers
        Worst,    ///< takes the worst line and the worst pen, and makes for the side of the wall
        Random,   ///< heads somewhere else every so often, as its seed says
    };

    Player(HeadlessGame& game, Style style, std::uint32_t seed = 0) : _game(game), _style(style), _random(seed) {}

    /// Moves the finger for the game's next step. Call it once before each; outside a run it does nothing.
    void Steer();

    // These step the game themselves.

    /// In the main menu, buys upgrades while the cash lasts, always the one with fewer levels. Returns how many.
    int Shop();
    /// From the main menu to the win screen. Returns false if that does not show within two minutes.
    bool PlayRun();
    /// From the win screen to the main menu, and waits for its buttons to slide in.
    void LeaveWinScreen();

private:
    float Whim();
    float AimOnCourse() const;
    float AimAtPens(const PetBaseHandler& base);
    float AimOnWall() const;
    /// 1 for a player who wants what is good, -1 for one who wants what is bad.
    float Taste() const { return _style == Style::Worst ? -1 : 1; }

    HeadlessGame& _game;
    Style _style;
    Random _random;
    float _whim = 0;
    double _whimEnds = 0;
    Ref<const PetBaseBallSpawner> _pen;
};

}  // namespace marlowfen
