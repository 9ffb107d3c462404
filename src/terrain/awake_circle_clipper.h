#pragma once

#include "terrain/circle_clipper.h"

namespace marlowfen {

/// Cuts one circle where its object stands when it starts, and never again.
class AwakeCircleClipper : public CircleClipper {
private:
    void OnCreate() override { TakeRadius(); }
    void OnStart() override { Cut(); }
};

}  // namespace marlowfen
