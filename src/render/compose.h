#pragma once

#include "engine/scene/scene.h"
#include "render/draw_list.h"
#include "render/font.h"

namespace marlowfen {

/// The shaders that images, and texts and particles, are drawn with.
inline constexpr const char* kImageShader = "lit";
inline constexpr const char* kSpriteShader = "sprite";

/// Refills `list` with what the scene shows, culled, sorted and batched: a pass for each camera with a target, one
/// for the main camera, and one for the canvas. It needs no graphics card.
void Compose(const Scene& scene, Font& font, DrawList& list);

}  // namespace marlowfen
