#pragma once

#include <cstdlib>

namespace marlowfen {

/// How often an endurance test repeats its work. `MARLOWFEN_LONG=1 ./test -R Endurance -V` runs the long forms.
inline int Rounds(int shortForm, int longForm) {
    return std::getenv("MARLOWFEN_LONG") ? longForm : shortForm;
}

}  // namespace marlowfen
