#include "platform/frame_pacer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace marlowfen {

FramePacer::FramePacer(int frameRate, double now, int refreshRate)
    : _step(1.0 / frameRate), _beat(_step), _due(now), _lastFrame(now), _lastShown(now) {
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
    const double sinceBeat = shownAt - _lastFrame + _lag;
    const double wholeBeats = std::clamp(std::round(sinceBeat / _beat) * _beat, _beat, _step);
    if (std::exchange(_mustFindBeat, false) || std::abs(sinceBeat - wholeBeats) < _step * kNearEnough) {
        _due = shownAt + std::max(0.0, std::round((_due - _lag - shownAt) / _beat)) * _beat + _lag;
    }

    // A frame that takes about as long as a refresh is done just at the next. So after a miss, frames move by half a
    // beat: back again, or later if they leave room for that.
    const bool missed = shownAt - std::exchange(_lastShown, shownAt) > _step + _beat / 2;
    if (!missed || _beat == _step) return;
    const bool hasRoom = shownAt - _lastFrame < _step * (1 + kNearEnough);
    const double lag = _lag == 0 && hasRoom ? _beat / 2 : 0;
    _due += lag - _lag;
    _lag = lag;
}

}  // namespace marlowfen
