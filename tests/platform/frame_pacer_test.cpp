/*
 * Simulates a minute of the game's loop against displays of many rates and counts steps, frames
 * and pictures of uneven length. `ShowOn` asks the pacer for the steps due, skips ahead to `Due`
 * when there are none, and otherwise adds the work and waits for the next refresh. Time is a plain
 * number, so the results are repeatable and need no real waiting.
 */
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
    /// Those that stayed a refresh longer or shorter than a step.
    int unevenPictures = 0;
};

struct Display {
    // May be 0 just where `waits` is false, since waiting divides by it.
    double hertz = 0;
    /// Holds each frame until its next refresh.
    bool waits = true;
    /// Of the refreshes against the start of the game, from 0 to 1.
    double phase = 0;
};

/// A minute of the game's loop.
Shown ShowOn(const Display& display, double work = 0.003) {
    constexpr double kMostLateness = 0.0002;
    constexpr int kSettlingFrames = 2;
    Shown shown;
    FramePacer pacer(kRate, 0, static_cast<int>(std::lround(display.hertz)));
    double now = 0;
    double lastRefresh = 0;
    while (now < kMinute) {
        now += kMostLateness * std::abs(std::sin(shown.frames));
        const int steps = pacer.StepsDue(now);
        if (steps == 0) {
            now = pacer.Due();
            continue;
        }
        shown.steps += steps;
        now += work;
        // The number of the first refresh once the work is done: at 60 Hz and phase 0, 0.02
        // seconds gives 1.2, hence refresh 2.
        const double refresh = std::ceil(now * display.hertz - display.phase);
        if (display.waits) now = (refresh + display.phase) / display.hertz;
        if (++shown.frames > kSettlingFrames) {
            shown.stepsPerFrame.insert(steps);
            // At 119.88 Hz a step should last 1.998 refreshes, rounded to 2, and any other gap
            // counts as uneven.
            shown.unevenPictures += refresh - lastRefresh != std::round(display.hertz / kRate);
        }
        lastRefresh = refresh;
    }
    return shown;
}

TEST(FramePacer, NearAMultipleOfTheRateEveryPictureIsOneStepAndStaysEquallyLong) {
    for (const double hertz : {60.0, 59.94, 60.05, 120.0, 119.88, 120.1, 180.0, 239.76}) {
        for (int percent = 0; percent < 100; ++percent) {
            SCOPED_TRACE(testing::Message() << hertz << " Hz, phase " << percent);
            const Shown shown = ShowOn({.hertz = hertz, .phase = percent / 100.0});
            ASSERT_EQ(shown.stepsPerFrame, std::set{1});
            ASSERT_EQ(shown.unevenPictures, 0);
        }
    }
}

TEST(FramePacer, FramesThatTakeJustARefreshSoonEvenOut) {
    for (const double hertz : {120.0, 119.88, 240.0}) {
        // The work and the largest lateness together fill one refresh, so frames end right at its
        // edge.
        EXPECT_LE(ShowOn({hertz}, 1 / hertz - 0.0002).unevenPictures, 2) << hertz;
    }
}

TEST(FramePacer, TheGameIsNoFasterOrSlowerOnOtherDisplays) {
    for (const Display& display : {Display{0, false}, {120, false}, {20}, {30}, {50}, {75}, {120}, {144}, {175}}) {
        const Shown shown = ShowOn(display);
        EXPECT_NEAR(shown.steps, kRate * kMinute, 3) << display.hertz;
        // A slower display that waits has to fit several steps into some frames, such as three at
        // 20 Hz.
        if (!display.waits || display.hertz > kRate) {
            EXPECT_EQ(shown.stepsPerFrame, std::set{1}) << display.hertz;
        }
    }
}

TEST(FramePacer, MakesUpForAHiccupButLetsAStallGo) {
    FramePacer pacer(kRate, 0);
    ASSERT_EQ(pacer.StepsDue(0), 1);
    EXPECT_EQ(pacer.StepsDue(3.5 / kRate), 3);

    constexpr double kNextDay = 86400;
    // A day's backlog is capped and the rest dropped: a millisecond later nothing is due, and the
    // next step comes one period after the stall.
    EXPECT_EQ(pacer.StepsDue(kNextDay), FramePacer::kMostSteps);
    EXPECT_EQ(pacer.StepsDue(kNextDay + 0.001), 0);
    EXPECT_DOUBLE_EQ(pacer.Due(), kNextDay + 1.0 / kRate);
    EXPECT_EQ(pacer.StepsDue(pacer.Due()), 1);
}

}  // namespace
}  // namespace marlowfen
