#pragma once

#include <string>
#include <vector>

#include "trials.h"

namespace marlowfen {

/// Holds the levels and the economy to what they were designed to be. Returns one line for each aim that is missed.
std::vector<std::string> JudgeBalance(const GameData& data, const std::vector<LevelResults>& table,
                                      const Career& career);

}  // namespace marlowfen
