/*
 * The fixed-decimal forms round before formatting, and the sign of zero is cleared last, because
 * rounding can itself make a negative zero: -0.3 as a whole number rounds to -0 and comes out as
 * "0".
 */
#include "core/number_text.h"

#include <fmt/format.h>

#include <cmath>

namespace marlowfen {
namespace {

double WithoutNegativeZero(double value) {
    return value == 0 ? 0 : value;
}

std::string FixedText(float value, int decimals) {
    // Left to itself, the formatter would round halves to even.
    const double scale = std::pow(10, decimals);
    return fmt::format("{:.{}f}", WithoutNegativeZero(std::round(value * scale) / scale), decimals);
}

}  // namespace

std::string GeneralText(float value) {
    return fmt::format("{:.7G}", WithoutNegativeZero(value));
}

std::string WholeText(float value) {
    return FixedText(value, 0);
}

std::string TwoDecimalsText(float value) {
    return FixedText(value, 2);
}

}  // namespace marlowfen
