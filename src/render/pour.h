#pragma once

#include "engine/visuals/image.h"
#include "engine/visuals/mesh_renderer.h"
#include "engine/visuals/particle_system.h"
#include "engine/visuals/text.h"
#include "render/draw_list.h"
#include "render/font.h"

// Each appends the triangles of one visible thing to the list.
namespace marlowfen {

void Pour(const MeshRenderer& renderer, DrawList& list);
void Pour(const Image& image, DrawList& list);
void Pour(const Text& text, const View& view, Font& font, DrawList& list);
void Pour(const ParticleSystem& system, const View& view, DrawList& list);

}  // namespace marlowfen
