#pragma once

namespace marlowfen {

/// Turns the clock into fixed game steps, so that the game plays alike on every machine. Times are in seconds.
class FramePacer {
public:
    /// After a stall the game catches up by no more than this, and lets the rest of the time go.
    static constexpr int kMostSteps = 5;

    /// `refreshRate` is the display's, or 0 if that is not known.
    FramePacer(int frameRate, double now, int refreshRate = 0);

    float Step() const { return static_cast<float>(_step); }

    /// How many steps to take before the next frame is shown. With 0, sleep until `Due` and ask again.
    int StepsDue(double now);
    double Due() const { return _due; }

private:
    void KeepTimeWithDisplay(double shownAt);

    double _step;
    /// On a display near a multiple of our rate, the time between its refreshes; on any other, a step.
    double _beat;
    double _due;
    double _lastFrame;
    double _lastShown;
    /// How long after a refresh frames begin: not at all, or half a beat.
    double _lag = 0;
    bool _slept = true;
    bool _mustFindBeat = false;
};

}  // namespace marlowfen
