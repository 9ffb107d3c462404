#include "moments.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "gameplay/ball/pet_ball.h"
#include "gameplay/course/ball_heat_pickup.h"
#include "gameplay/course/heat_gate.h"
#include "gameplay/course/heat_gate_area.h"
#include "gameplay/course/ice_cube.h"
#include "gameplay/course/money_pickup.h"
#include "gameplay/course/scale_gate.h"
#include "gameplay/stats_manager.h"
#include "pet_base/pet_base_handler.h"
#include "pet_base/pet_base_heat_bottle.h"
#include "players/survey.h"
#include "support/headless_game.h"

namespace marlowfen {
namespace {

/// How far along the course things can still be made out.
constexpr float kSight = 30;
/// Where a gate or a ball's next obstacle is large in the picture, and not yet hidden by the ball's label.
constexpr float kCloseUp = 7;
/// What a moment is about outweighs any amount of scenery.
constexpr int kSubject = 1000;

const BallHandler& Ball() {
    return HeadlessGame::Ball();
}

template <class T>
std::vector<T*> Ahead(const Scene& scene, float near, float far) {
    std::vector<T*> ahead = scene.All<T>();
    std::erase_if(ahead, [&](const T* feature) {
        const float z = feature->GetTransform().Position().z;
        return z < near || z > far;
    });
    return ahead;
}

template <class... Kinds>
int CountInSight(const Scene& scene) {
    return static_cast<int>((Ahead<Kinds>(scene, 0, kSight).size() + ...));
}

/// Above 0, and higher for a busy course and a glowing ball.
int Scenery(const Scene& scene) {
    constexpr int kHeatPerPoint = 40;
    return 1 + 3 * CountInSight<HeatGate, ScaleGate, IceCube>(scene) +
           CountInSight<BallHeatPickup, MoneyPickup, PetBaseHeatBottle>(scene) +
           Ball().CurrentBallHeat() / kHeatPerPoint;
}

int LivePets() {
    return static_cast<int>(std::ranges::count_if(Ball().PetBalls(), [](const auto& pet) { return !pet->IsDead(); }));
}

bool IsRolling(const Scene& scene) {
    return Ball().canShoot && !ActivePetBase(scene);
}

/// Rolling in plain view: not hopping, not lost in steam, and with no gate in the way of it or of the course.
bool IsPosing(const Scene& scene) {
    constexpr float kNear = kCloseUp - 2;
    return IsRolling(scene) && !MeltingIce(scene) && Ball().ballModelParent->GetTransform().LocalPosition().y == 0 &&
           Ahead<HeatGate>(scene, -kNear, kNear).empty() && Ahead<ScaleGate>(scene, -kNear, kNear).empty();
}

/// Above 0, and higher for a hot, large ball with many pets.
int Company() {
    return 1 + kSubject * LivePets() + Ball().CurrentBallHeat() +
           static_cast<int>(Ball().GetTransform().LocalScale().x * kSubject);
}

int Menu(const Scene& /*scene*/) {
    const bool onSale = HeadlessGame::Ui().evolveUpgradeButton->myButton->interactable;
    return HeadlessGame::InMainMenu() && onSale ? 1 + std::min(StatsManager::CurrentHeatUpgradeLevel(), 6) : 0;
}

int Maxed(const Scene& /*scene*/) {
    return HeadlessGame::InMainMenu() && AllUpgradesBought();
}

int Gates(const Scene& scene) {
    const std::vector<HeatGate*> row = Ahead<HeatGate>(scene, kCloseUp - 1, kCloseUp);
    const bool redAndGreen = row.size() == 2 && (row[0]->currentGateValue < 0) != (row[1]->currentGateValue < 0);
    return redAndGreen && IsPosing(scene) && LivePets() == 0 ? Scenery(scene) : 0;
}

int GateArea(const Scene& scene) {
    for (const HeatGateArea* area : Ahead<HeatGateArea>(scene, kCloseUp - 2, kCloseUp - 1)) {
        const bool onCarpet = std::abs(area->GetTransform().Position().x - Ball().GetTransform().Position().x) < 0.5f;
        if (onCarpet && IsPosing(scene)) return Scenery(scene);
    }
    return 0;
}

int Ice(const Scene& scene) {
    const IceCube* ice = MeltingIce(scene);
    if (!ice) return 0;
    const auto [cash, bottles] = StillFrozenIn(*ice);
    return kSubject * (cash + bottles) + Scenery(scene);
}

int Bottles(const Scene& scene) {
    const auto riding = std::ranges::count_if(scene.All<PetBaseHeatBottle>(), &PetBaseHeatBottle::IsMovingOnBelt);
    const auto inSight = std::ranges::count_if(Ahead<PetBaseHeatBottle>(scene, 1, kSight / 2),
                                               [](const auto* bottle) { return !bottle->cantBePickedUp; });
    return IsPosing(scene) ? static_cast<int>(riding * inSight) : 0;
}

int PetBase(const Scene& scene) {
    return ActivePetBase(scene) ? static_cast<int>(Ahead<PetBall>(scene, 0, kSight).size()) + 1 : 0;
}

int Pets(const Scene& scene) {
    const bool onOpenBelt = Ahead<PetBaseHandler>(scene, -kSight - kCloseUp, kSight).empty();
    return LivePets() > 0 && onOpenBelt && IsPosing(scene) ? kSubject * LivePets() + Scenery(scene) : 0;
}

int Arm(const Scene& /*scene*/) {
    return Ball().ballArm->ActiveInHierarchy() ? Company() : 0;
}

int Wall(const Scene& /*scene*/) {
    return HeadlessGame::Finish().FinishInProgress() ? Company() : 0;
}

// A record falls when the ball is nearly spent, so look for the one that has most left, deep in the wall.
int Record(const Scene& /*scene*/) {
    const LevelFinish& finish = HeadlessGame::Finish();
    if (!finish.FinishInProgress() || finish.currentHeightPoint->Object().ActiveInHierarchy()) return 0;
    return 1 + Ball().CurrentBallHeat() * static_cast<int>(-Ball().GetTransform().Position().y);
}

int Win(const Scene& /*scene*/) {
    return HeadlessGame::OnWinScreen() ? 1 + static_cast<int>(Ball().currentMoneyInGameplay) : 0;
}

Moment Tier(const std::vector<TierData>& tiers, std::size_t index) {
    const auto appeal = [tiers, index](const Scene& scene) {
        const auto next = std::ranges::upper_bound(tiers, Ball().CurrentBallHeat(), {}, &TierData::heat);
        if (next != tiers.begin() + index + 1 || !IsPosing(scene)) return 0;
        // Pets crowd round the ball and hide it.
        return Scenery(scene) + (LivePets() == 0 ? kSubject : 0);
    };
    return {fmt::format("tier_{}", index + 1), appeal};
}

}  // namespace

std::vector<Moment> Moments(const Tuning& tuning) {
    std::vector<Moment> moments{
        {"menu", Menu, 28},   {"gates", Gates},           {"gate_area", GateArea}, {"ice", Ice, 20},
        {"bottles", Bottles}, {"pet_base", PetBase, 240}, {"pets", Pets},          {"arm", Arm, 60},
        {"wall", Wall, 240},  {"record", Record, 12},     {"win", Win, 30},        {"maxed", Maxed, 30},
    };
    for (std::size_t index = 0; index < tuning.tiers.size(); ++index) moments.push_back(Tier(tuning.tiers, index));
    return moments;
}

}  // namespace marlowfen
