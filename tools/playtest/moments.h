#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/data/game_data.h"
#include "engine/scene/scene.h"

namespace marlowfen {

/// Something worth a picture, which may happen many times in a career.
struct Moment {
    std::string name;
    /// 0 unless it is happening; else the higher, the better the picture.
    std::function<int(const Scene&)> appeal;
    /// Which frame of it to take, counted from 1, where effects need time to open or a camera to arrive. Else any.
    std::optional<int> frame;
};

std::vector<Moment> Moments(const Tuning& tuning);

}  // namespace marlowfen
