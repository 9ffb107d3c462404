#pragma once

#include <algorithm>
#include <cmath>

#include "gameplay/game_manager.h"
#include "gameplay/stats_manager.h"
#include "pet_base/pet_base_handler.h"

// Measures that both the checks on level files and the templates go by.
namespace marlowfen::geometry {

/// Half the width of the belt.
inline constexpr float kBeltHalfWidth = 2.45f;

inline constexpr float kGateWidth = 2.2f;
/// The room that a level must leave around ice and bottles is reckoned for a ball of this size.
inline constexpr float kLargestBallScale = 2;

inline constexpr float kIceTriggerDepth = 0.5f;
/// The side of the box around a torch, a bundle of cash or a bottle.
inline constexpr float kPickupSize = 0.7f;

/// On ice and in a pet base.
constexpr float SlowSpeed(float courseSpeed) {
    return courseSpeed * StatsManager::kSlowSpeedShare;
}

/// How many frames a delay lasts: it always ends on one, and never on the one that began it.
inline float FramesOfDelay(int milliseconds) {
    return std::max(1.0f, std::ceil(static_cast<float>(milliseconds) * GameManager::kTargetFrameRate / 1000));
}

/// The course moves on slowly while ice melts, so at this depth the near face recedes exactly at the ball.
constexpr float IceDepth(float courseSpeed, float meltRate) {
    return SlowSpeed(courseSpeed) / meltRate;
}

inline constexpr int kPenCount = 3;
inline constexpr float kPenDepth = 1.6f;
/// From the gun. Near enough that every bottle is in before the transfer begins.
inline constexpr float kCollectorDistance = 4;

/// From the gun to the pens: they ride towards it all through the transfer, and must not reach it.
inline float PenDistance(float courseSpeed, int transferMilliseconds) {
    // Rounding can leave a trace of heat for one more tick.
    constexpr float kMostTicks = PetBaseHandler::kTransferTicks + 1;
    constexpr float kClearance = 4;
    const float frames = kMostTicks * FramesOfDelay(transferMilliseconds / PetBaseHandler::kTransferTicks);
    return frames / GameManager::kTargetFrameRate * SlowSpeed(courseSpeed) + kClearance;
}

/// From the gun to the back of the pens.
inline float PetBaseDepth(float courseSpeed, int transferMilliseconds) {
    return PenDistance(courseSpeed, transferMilliseconds) + kPenDepth;
}

/// The final wall's trigger begins this far before the end of its segment, so the ball stops at the brink.
inline constexpr float kFinishTriggerLead = 1.5f;

}  // namespace marlowfen::geometry
