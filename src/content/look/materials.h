#pragma once

#include <memory>

#include "content/data/game_data.h"
#include "engine/visuals/material.h"

namespace marlowfen {

using SharedMaterial = std::shared_ptr<Material>;

namespace materials {

// One of each serves the whole game, so that everything made of it is drawn together. Nobody may change them.
const SharedMaterial& Painted();
/// Painted, but seen from far away.
const SharedMaterial& Landscape();
const SharedMaterial& Backdrop();
const SharedMaterial& Glass();
/// Lies on the belt, under the shadows.
const SharedMaterial& Carpet();
const SharedMaterial& Shadow();
const SharedMaterial& GoodGate();
const SharedMaterial& BadGate();
const SharedMaterial& ScaleGate();

// Each call makes a new one.
SharedMaterial Belt();
SharedMaterial BottleBelt();
SharedMaterial Ball(BallLook look);
/// For a wall that goes down by `depth`.
SharedMaterial Glacier(float depth);

}  // namespace materials
}  // namespace marlowfen
