/*
 * Turns the features of a scene into a flat list of prospects, so that gates, carpets, ice and
 * pickups can be compared by place, reach and worth. It keeps nothing between calls: a survey
 * reads the scene and the StatsManager and BallHandler singletons afresh, so both must exist by
 * then. The queries at the end also tell the referee what is still frozen or being shot, and tell
 * a career when to stop.
 */
#include "players/survey.h"

#include <algorithm>

#include "engine/physics/colliders.h"
#include "gameplay/ball/ball_handler.h"
#include "gameplay/course/ball_heat_pickup.h"
#include "gameplay/course/heat_gate.h"
#include "gameplay/course/heat_gate_area.h"
#include "gameplay/course/ice_cube.h"
#include "gameplay/course/money_pickup.h"
#include "gameplay/course/scale_gate.h"
#include "gameplay/stats_manager.h"
#include "pet_base/pet_base_gun.h"
#include "pet_base/pet_base_handler.h"
#include "pet_base/pet_base_heat_bottle.h"

namespace marlowfen {
namespace {

constexpr float kCashWorth = 3;
constexpr float kSpareCashWorth = 0.2f;
constexpr float kBottleWorth = 5;
constexpr float kWorthOfDoubleSize = 20;

float CashWorth() {
    return AllUpgradesBought() ? kSpareCashWorth : kCashWorth;
}

/// At the place where the ball first meets `box`.
Prospect ProspectOf(const BoxCollider& box, float worth) {
    // A box that goes by the ball's center needs no margin. Otherwise the ball touches it one
    // radius sooner and one radius further out: a ball 1 wide and a box 2 wide and 1 deep at z 10
    // give z 9 and a reach of 1.5.
    const float ballRadius = box.byCenter ? 0 : BallHandler::instance->GetTransform().LocalScale().x / 2;
    const Vec3 center = box.GetTransform().Position() + box.center;
    return {center.x, center.z - box.size.z / 2 - ballRadius, box.size.x / 2 + ballRadius, worth};
}

Prospect ProspectOf(const Component& feature, float worth) {
    return ProspectOf(feature.Object().Get<BoxCollider>(), worth);
}

Prospect ProspectOf(const HeatGate& gate) {
    return ProspectOf(gate, static_cast<float>(gate.currentGateValue));
}

// The growth that is still to be had is spread along the carpet, so only a ball that rides it can count on it.
void AddCarpet(std::vector<Prospect>& prospects, const HeatGateArea& area) {
    // The length of carpet that the ball covers in one step of growth. At 0.1 s and a speed of 10
    // that is 1 unit, so a ball damage of 3 makes each unit of carpet worth 3.
    const float unitsPerStep = area.secondsForPoints * StatsManager::instance->baseMovementSpeed;
    Prospect unit = ProspectOf(area, static_cast<float>(BallHandler::instance->BallDamage()) / unitsPerStep);
    const Prospect gate = ProspectOf(*area.myGate);
    // Growth counts only if it can lift the gate above zero. The max leaves out carpet that is
    // already behind the ball: a gate of -20 at z 15 with 3 a unit from z -5 gives -20 + 3 * 15 =
    // 25, so it counts.
    const bool turnsGreen = gate.worth + unit.worth * (gate.z - std::max(0.0f, unit.z)) > 0;
    for (; turnsGreen && unit.z < gate.z; ++unit.z) prospects.push_back(unit);
}

void AddIce(std::vector<Prospect>& prospects, const IceCube& ice) {
    const auto [cash, bottles] = StillFrozenIn(ice);
    const float prize = static_cast<float>(cash) * CashWorth() + static_cast<float>(bottles) * kBottleWorth;
    if (ice.myTrigger->IsLive()) {
        // The ice costs its health. While cash is worth 3, a block with 2 cash and 1 bottle has a
        // prize of 11, so a health of 15 makes it worth -4, something to steer around.
        prospects.push_back(ProspectOf(*ice.myTrigger, prize - static_cast<float>(ice.iceCubeHealth)));
    }
}

}  // namespace

std::vector<Prospect> SurveyCourse(const Scene& scene) {
    std::vector<Prospect> prospects;
    for (const HeatGate* gate : scene.All<HeatGate>()) prospects.push_back(ProspectOf(*gate));
    for (const HeatGateArea* area : scene.All<HeatGateArea>()) AddCarpet(prospects, *area);
    for (const IceCube* ice : scene.All<IceCube>()) AddIce(prospects, *ice);
    for (const ScaleGate* gate : scene.All<ScaleGate>()) {
        // A multiplier of 1.5 is worth 10, 1 is worth nothing, and 0.5 is worth -10.
        prospects.push_back(ProspectOf(*gate, (gate->scaleMulti - 1) * kWorthOfDoubleSize));
    }
    for (const BallHeatPickup* torch : scene.All<BallHeatPickup>()) {
        prospects.push_back(ProspectOf(*torch, static_cast<float>(StatsManager::instance->HeatPerTorch())));
    }
    const float cashWorth = CashWorth();
    for (const MoneyPickup* cash : scene.All<MoneyPickup>()) {
        // Cash that is still frozen is part of its block's prize in AddIce, so listing it here too
        // would count it twice.
        if (!cash->cantBePickedUp) prospects.push_back(ProspectOf(*cash, cashWorth));
    }
    for (const PetBaseHeatBottle* bottle : scene.All<PetBaseHeatBottle>()) {
        const bool onCourse = bottle->GetTransform().Parent() != nullptr;
        if (onCourse && !bottle->cantBePickedUp) prospects.push_back(ProspectOf(*bottle, kBottleWorth));
    }
    return prospects;
}

const PetBaseHandler* ActivePetBase(const Scene& scene) {
    for (const PetBaseHandler* base : scene.All<PetBaseHandler>()) {
        // A gun in the player's hands has no parent, and that is the only sign of an active base
        // used here.
        if (!base->myGun->GetTransform().Parent()) return base;
    }
    return nullptr;
}

const IceCube* MeltingIce(const Scene& scene) {
    for (const IceCube* ice : scene.All<IceCube>()) {
        if (ice->enableShrinking) return ice;
    }
    return nullptr;
}

FrozenItems StillFrozenIn(const IceCube& ice) {
    FrozenItems frozen;
    for (const Transform* child : ice.GetTransform().Children()) {
        // The flag adds 0 or 1, so an item that has come free but is still a child of the ice is
        // not counted.
        if (const auto* cash = child->Object().Find<MoneyPickup>()) frozen.cash += cash->cantBePickedUp;
        if (const auto* bottle = child->Object().Find<PetBaseHeatBottle>()) frozen.bottles += bottle->cantBePickedUp;
    }
    return frozen;
}

bool AllUpgradesBought() {
    const StatsManager& stats = *StatsManager::instance;
    // A level counts the prices already paid, so it equals the number of prices when none is left.
    return StatsManager::CurrentHeatUpgradeLevel() == std::ssize(stats.heatUpgradePrices) &&
           StatsManager::CurrentIncomeUpgradeLevel() == std::ssize(stats.incomeUpgradePrices);
}

}  // namespace marlowfen
