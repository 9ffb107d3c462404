#include "platform/frame_pacer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace marlowfen {
namespace {

constexpr int kRate = 60;
constexpr double kMinute = 60;

struct Shown {
    int frames = 0;
    int steps = 0;
    std::set<int> stepsPerFrame;
};

/// A minute of the game's loop on a display that holds each frame until its next refresh, or with 0 Hz not at all.
Shown ShowOn(double hertz) {
    constexpr double kWork = 0.003;
    constexpr double kMostLateness = 0.0002;
    constexpr int kSettlingFrames = 2;
    Shown shown;
    FramePacer pacer(kRate, 0);
    double now = 0;
    while (now < kMinute) {
        now += kMostLateness * std::abs(std::sin(shown.frames));
        const int steps = pacer.StepsDue(now);
        if (steps == 0) {
            now = pacer.Due();
            continue;
        }
        shown.steps += steps;
        if (++shown.frames > kSettlingFrames) shown.stepsPerFrame.insert(steps);
        now += kWork;
        if (hertz > 0) now = std::ceil(now * hertz) / hertz;
    }
    return shown;
}

TEST(FramePacer, ADisplayNearTheRateGetsOneStepForEachRefresh) {
    for (const double hertz : {60.0, 59.94}) {
        const Shown shown = ShowOn(hertz);
        EXPECT_EQ(shown.stepsPerFrame, std::set{1}) << hertz;
        EXPECT_NEAR(shown.frames, hertz * kMinute, 1) << hertz;
    }
}

TEST(FramePacer, TheGameIsNoFasterOrSlowerOnOtherDisplays) {
    for (const double hertz : {0.0, 20.0, 30.0, 50.0, 75.0, 120.0, 144.0}) {
        const Shown shown = ShowOn(hertz);
        EXPECT_NEAR(shown.steps, kRate * kMinute, 3) << hertz;
        if (hertz == 0 || hertz > kRate) {
            EXPECT_EQ(shown.stepsPerFrame, std::set{1}) << hertz;
        }
    }
}

TEST(FramePacer, MakesUpForAHiccupButLetsAStallGo) {
    FramePacer pacer(kRate, 0);
    ASSERT_EQ(pacer.StepsDue(0), 1);
    EXPECT_EQ(pacer.StepsDue(3.5 / kRate), 3);

    constexpr double kNextDay = 86400;
    EXPECT_EQ(pacer.StepsDue(kNextDay), FramePacer::kMostSteps);
    EXPECT_EQ(pacer.StepsDue(kNextDay + 0.001), 0);
    EXPECT_DOUBLE_EQ(pacer.Due(), kNextDay + 1.0 / kRate);
    EXPECT_EQ(pacer.StepsDue(pacer.Due()), 1);
}

}  // namespace
}  // namespace marlowfen
