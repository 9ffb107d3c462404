#include "platform/frame_pacer.h"

#include <algorithm>
#include <cmath>

namespace marlowfen {

FramePacer::FramePacer(int frameRate, double now, int refreshRate)
    : _step(1.0 / frameRate), _beat(_step), _due(now), _lastFrame(now) {
    constexpr double kNearAMultiple = 0.02;
    const double multiple = std::round(refreshRate * _step);
    _mustFindBeat = std::abs(refreshRate * _step - multiple) < multiple * kNearAMultiple;
    if (_mustFindBeat) _beat = _step / multiple;
}

int FramePacer::StepsDue(double now) {
    if (!_slept) KeepTimeWithDisplay(now);

    _slept = now < _due;
    if (_slept) return 0;
    _lastFrame = now;

    const double steps = 1 + std::floor((now - _due) / _step);
    if (steps > kMostSteps) {
        _due = now + _step;
        return kMostSteps;
    }
    _due += steps * _step;
    return static_cast<int>(steps);
}

// A display that all but keeps our rate, or a multiple of it, sets the pace, and frames begin on its refreshes. Begun
// at any other time they could be done just at one, and make it or miss it by turns, which shows as a jerk.
void FramePacer::KeepTimeWithDisplay(double shownAt) {
    constexpr double kNearEnough = 0.03;
    const double took = shownAt - _lastFrame;
    const double wholeBeats = std::clamp(std::round(took / _beat) * _beat, _beat, _step);
    if (!_mustFindBeat && std::abs(took - wholeBeats) >= _step * kNearEnough) return;
    _mustFindBeat = false;
    _due = shownAt + std::max(0.0, std::round((_due - shownAt) / _beat)) * _beat;
}

}  // namespace marlowfen
