#pragma once

#include <algorithm>
#include <cmath>

// Measures that both the checks on level files and the templates go by.
namespace marlowfen::geometry {

/// Half the width of the belt.
inline constexpr float kBeltHalfWidth = 2.45f;

inline constexpr float kGateWidth = 2.2f;
/// Any larger, and the ball's outermost pets would miss the final wall.
inline constexpr float kLargestBallScale = 2;

inline constexpr float kIceTriggerDepth = 0.5f;
/// The side of the box around a torch, a bundle of cash or a bottle.
inline constexpr float kPickupSize = 0.7f;

/// The course runs at half speed while ice melts, so at this depth the near face recedes exactly at the ball.
constexpr float IceDepth(float courseSpeed, float meltRate) {
    return courseSpeed / (2 * meltRate);
}

inline constexpr int kPenCount = 3;
inline constexpr float kPenDepth = 1.6f;
/// From the gun. Near enough that every bottle is in before the transfer begins.
inline constexpr float kCollectorDistance = 4;

/// From the gun to the pens: they ride towards it at half speed all through the transfer, and must not reach it.
inline float PenDistance(float courseSpeed, int transferMilliseconds) {
    constexpr float kMostTicks = 101;
    constexpr float kFramesPerSecond = 60;
    constexpr float kClearance = 4;
    const int tickMilliseconds = transferMilliseconds / 100;
    const float tickFrames = std::max(1.0f, std::ceil(static_cast<float>(tickMilliseconds) * kFramesPerSecond / 1000));
    return kMostTicks * tickFrames / kFramesPerSecond * courseSpeed / 2 + kClearance;
}

/// From the gun to the back of the pens.
inline float PetBaseDepth(float courseSpeed, int transferMilliseconds) {
    return PenDistance(courseSpeed, transferMilliseconds) + kPenDepth;
}

/// The final wall's trigger begins this far before the end of its segment, so the ball stops at the brink.
inline constexpr float kFinishTriggerLead = 1.5f;

}  // namespace marlowfen::geometry
