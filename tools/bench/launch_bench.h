#pragma once

namespace marlowfen {

/// A launch is measured in a fresh copy of this program. If this process is such a copy, this does its work and
/// returns true.
bool RunAsLaunchedCopy();

}  // namespace marlowfen
