#pragma once

#include <string_view>

namespace marlowfen {

/// Tells the user about a problem: one line on stderr.
void Report(std::string_view problem);

}  // namespace marlowfen
