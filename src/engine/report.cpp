/*
 * Prints by explicit length, as a string_view need not end in a zero.
 */
#include "engine/report.h"

#include <cstdio>

namespace marlowfen {

void Report(std::string_view problem) {
    std::fprintf(stderr, "marlowfen: %.*s\n", static_cast<int>(problem.size()), problem.data());
}

}  // namespace marlowfen
