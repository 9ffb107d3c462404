#pragma once

#include <string>

// Numbers as the player sees them: always with a point, whatever the locale, and never a minus sign on zero.
namespace marlowfen {

/// At most seven significant digits and no trailing zeros: "57.5", "150", "1E+08".
std::string GeneralText(float value);

/// A whole number, halves rounded away from zero: 48.5 gives "49".
std::string WholeText(float value);

/// Exactly two decimals, halves rounded away from zero: "-3.10".
std::string TwoDecimalsText(float value);

}  // namespace marlowfen
