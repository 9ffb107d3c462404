/*
 * Plays the game as a person would, by dragging a finger and clicking buttons. Steer picks a place
 * to aim for by style and by phase (course, pet base or wall) and drags towards it by no more than
 * a thumb could in one step. PlayRun calls it until the win screen shows, while Shop and
 * LeaveWinScreen handle the menus between runs and step the game themselves.
 */
#include "players/player.h"

#include <algorithm>
#include <cmath>

#include "gameplay/stats_manager.h"
#include "gameplay/steering.h"
#include "pet_base/pet_base_ball_spawner.h"
#include "pet_base/pet_base_gun.h"
#include "pet_base/pet_base_handler.h"
#include "players/survey.h"

namespace marlowfen {
namespace {

constexpr int kPauseFrames = 30;

constexpr float kShortestWhimSeconds = 0.1f;
constexpr float kLongestWhimSeconds = 1.5f;

constexpr float kWindingWidth = 0.9f;
constexpr float kWindingRadiansPerUnit = 1.1f;

/// The heat of all the pets that `heat` would breed there, as far as the ball has room for them.
float Litter(const PetBaseBallSpawner& pen, float heat) {
    const auto room = static_cast<float>(BallHandler::kMaxPetBalls - HeadlessGame::Ball().PetBalls().size());
    // Heat that does not pay for a whole pet is lost: 50 heat at 20 a pet breeds 2, and only 1 if
    // that is all the room left.
    const float pets = std::floor(heat / static_cast<float>(pen.neededHeat));
    return std::min(pets, room) * static_cast<float>(pen.babyBallStartingHeat);
}

// Null when neither upgrade can be bought. With both on sale, income comes first only if it is
// behind: heat 3 and income 2 picks income, 3 and 3 picks heat.
const Button* NextPurchase() {
    const UiManager& ui = HeadlessGame::Ui();
    const Button* heat = ui.evolveUpgradeButton->myButton.Get();
    const Button* income = ui.incomeUpgradeButton->myButton.Get();
    if (!heat->interactable) return income->interactable ? income : nullptr;
    const bool incomeLags = StatsManager::CurrentIncomeUpgradeLevel() < StatsManager::CurrentHeatUpgradeLevel();
    return income->interactable && incomeLags ? income : heat;
}

}  // namespace

void Player::Steer() {
    const bool onWall = HeadlessGame::Finish().FinishInProgress();
    if (_style == Style::Idle || !(HeadlessGame::Ball().canShoot || onWall)) return;

    const PetBaseHandler* base = ActivePetBase(_game.scene);
    // Forgets the pen once out of the base, so that the next base gets a choice of its own.
    if (!base) _pen = {};
    // In a base the finger moves the gun, so the drag is measured from there. An aim left at x
    // means no drag, as while ice is melting.
    const float x = (base ? base->myGun->GetTransform() : HeadlessGame::Ball().GetTransform()).Position().x;
    float aim = x;
    if (_style == Style::Random) {
        aim = Whim();
    } else if (onWall) {
        aim = AimOnWall();
    } else if (base) {
        aim = AimAtPens(*base);
    } else if (!MeltingIce(_game.scene)) {
        aim = AimOnCourse();
    }
    constexpr float kLongestDrag = kThumbSpeed * HeadlessGame::kStep;
    // A far aim is reached over several steps: at 0.1 a step, a ball 0.35 away needs four.
    _game.Drag(std::clamp(aim - x, -kLongestDrag, kLongestDrag));
}

int Player::Shop() {
    const auto levels = [] {
        return StatsManager::CurrentHeatUpgradeLevel() + StatsManager::CurrentIncomeUpgradeLevel();
    };
    const int before = levels();
    int clicks = 0;
    // A click that buys nothing ends the shopping, which would otherwise go on for ever.
    while (NextPurchase() && levels() == before + clicks++) {
        _game.Click(*NextPurchase());
        _game.Step(kPauseFrames);
    }
    return levels() - before;
}

bool Player::PlayRun() {
    _game.Click(*HeadlessGame::Ui().startGameButton);
    // The condition also does the steering, so the finger moves each time it is tested.
    return _game.StepUntil([this] {
        Steer();
        return HeadlessGame::OnWinScreen();
    });
}

void Player::LeaveWinScreen() {
    _game.Step(kPauseFrames);
    _game.Click(*HeadlessGame::Ui().finishGameButton);
    _game.Step(kPauseFrames);
}

float Player::Whim() {
    // A whim is kept until its time is up, or the aim would jitter about from step to step.
    if (_game.scene.Time() >= _whimEnds) {
        _whim = _random.Range(-kLaneHalfWidth, kLaneHalfWidth);
        _whimEnds = _game.scene.Time() + _random.Range(kShortestWhimSeconds, kLongestWhimSeconds);
    }
    return _whim;
}

float Player::AimOnCourse() const {
    std::vector<Prospect> prospects = SurveyCourse(_game.scene);
    // For the worst player this turns every worth around, so the same search for the best line
    // finds the worst one.
    for (Prospect& prospect : prospects) prospect.worth *= Taste();
    return NextStop(prospects, HeadlessGame::Ball().GetTransform().Position().x,
                    StatsManager::instance->baseMovementSpeed);
}

// The pen is chosen once, while the base still holds all its heat.
float Player::AimAtPens(const PetBaseHandler& base) {
    if (!_pen) {
        std::vector<PetBaseBallSpawner*> pens = _game.scene.All<PetBaseBallSpawner>();
        std::erase_if(pens, [&](const PetBaseBallSpawner* pen) { return pen->myBase.Get() != &base; });
        // Needs at least one pen in the base. The negative taste makes the smallest litter the
        // greatest value.
        _pen = *std::ranges::max(
            pens, {}, [&](const PetBaseBallSpawner* pen) { return Taste() * Litter(*pen, base.GatheredHeat()); });
    }
    return _pen->GetTransform().Position().x;
}

float Player::AimOnWall() const {
    const Vec3 ball = HeadlessGame::Ball().GetTransform().Position();
    // Makes for the side the ball is already on, so it never crosses the middle.
    if (_style == Style::Worst) return std::copysign(kLaneHalfWidth, ball.x);
    // The swing follows depth and not time: one full wave takes 2 * pi / 1.1, or about 5.7 units
    // of sinking, however fast the ball goes.
    return kWindingWidth * std::sin(ball.y * kWindingRadiansPerUnit);
}

}  // namespace marlowfen
