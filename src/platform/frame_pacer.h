#pragma once

namespace marlowfen {

/// Turns the clock into fixed game steps, so that the game plays alike on every machine. Times are in seconds.
class FramePacer {
public:
    /// After a stall the game catches up by no more than this, and lets the rest of the time go.
    static constexpr int kMostSteps = 5;

    FramePacer(int frameRate, double now) : _step(1.0 / frameRate), _due(now), _lastFrame(now) {}

    float Step() const { return static_cast<float>(_step); }

    /// How many steps to take before the next frame is shown. With 0, sleep until `Due` and ask again.
    int StepsDue(double now);
    double Due() const { return _due; }

private:
    double _step;
    double _due;
    double _lastFrame;
    bool _slept = false;
};

}  // namespace marlowfen
