#pragma once

namespace marlowfen {

/// How many times the usual size a window must ask for, to look as large as usual. At least 1, and more only on a dense
/// X11 screen: other systems allow for the density themselves. SDL's video must be up.
float ScreenDensity();

}  // namespace marlowfen
