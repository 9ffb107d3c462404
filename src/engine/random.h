#pragma once

#include <cstdint>
#include <random>

#include "engine/math.h"

namespace marlowfen {

/// Uniform random numbers that are the same for a seed with every standard library.
class Random {
public:
    explicit Random(std::uint32_t seed) : _generator(seed) {}

    /// From `low` to `high`, both included.
    float Range(float low, float high);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    std::mt19937 _generator;
};

}  // namespace marlowfen
