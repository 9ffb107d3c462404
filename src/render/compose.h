#pragma once

#include "engine/scene/scene.h"
#include "render/draw_list.h"
#include "render/font.h"

namespace marlowfen {

// The shaders of the things that have no material.
inline constexpr const char* kImageShader = "lit";
inline constexpr const char* kTextShader = "text";
inline constexpr const char* kParticleShader = "particle";

/// Refills `list` with what the scene shows, culled, sorted and batched: a pass for each camera with a target, one
/// for the main camera, and one for the canvas. It needs no graphics card.
void Compose(const Scene& scene, Font& font, DrawList& list);

}  // namespace marlowfen
