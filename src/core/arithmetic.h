#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

// Whole-number arithmetic that stops at the ends of the range, for heat and prices that can grow without bound.
namespace marlowfen {

/// Drops the fraction, towards zero. A value beyond the range gives the nearest int, and NaN gives 0.
inline int SaturatingTruncate(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

inline int SaturatingAdd(int a, int b) {
    return SaturatingTruncate(static_cast<double>(a) + b);
}

inline int SaturatingMultiply(int a, int b) {
    // A double holds every product that fits an int exactly.
    return SaturatingTruncate(static_cast<double>(a) * b);
}

}  // namespace marlowfen
