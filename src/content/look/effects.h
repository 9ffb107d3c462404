#pragma once

#include "engine/visuals/particle_system.h"

namespace marlowfen {

struct Effect {
    float rate = 0;  ///< particles a second
    ParticleStyle style;
};

namespace effects {

// Around the ball. The rules set the rate of the first two.
Effect Embers();
Effect Corona();
Effect Steam();
Effect Droplets();
Effect Sparks();
Effect Trail(float courseSpeed);
/// For the belt's shader, not for the eye. `BallWarmth` gives it its colours and its speed.
Effect Warmth();
Effect Shockwave();
Effect Stars();

Effect Notes();
/// For the screen, in canvas units.
Effect Confetti();
Effect Flame(float size);
Effect Halo(float size);
Effect Mist(float width);
Effect Jet();

}  // namespace effects
}  // namespace marlowfen
