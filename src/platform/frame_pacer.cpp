#include "platform/frame_pacer.h"

#include <cmath>

namespace marlowfen {

int FramePacer::StepsDue(double now) {
    // A display that all but keeps our rate sets the pace: the odd doubled or dropped step would show as a jerk.
    constexpr double kNearEnough = 0.03;
    if (!_slept && std::abs(now - _lastFrame - _step) < _step * kNearEnough) _due = now;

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

}  // namespace marlowfen
