#pragma once

namespace marlowfen {

enum class Ease { OutQuad, OutBack, InBack, InOut };

/// The share of the way covered after the share `t` of the time. The back curves overshoot on purpose.
constexpr float Eased(Ease ease, float t) {
    constexpr float kOvershoot = 1.70158f;
    switch (ease) {
        case Ease::OutQuad: return t * (2 - t);
        case Ease::OutBack: return 1 - Eased(Ease::InBack, 1 - t);
        case Ease::InBack: return t * t * ((kOvershoot + 1) * t - kOvershoot);
        case Ease::InOut: return t * t * (3 - 2 * t);
    }
    return t;
}

}  // namespace marlowfen
