#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/visuals/material.h"

namespace marlowfen {

/// In world space, or on the canvas. Letters and particles have no use for a normal, and carry what their shaders ask
/// for there instead.
struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Color color;
};

/// Where a pass is seen from.
struct View {
    Mat4 viewProjection{1};
    Pose eye;
    Vec2 hazeRange{0};
    Color veil{0};
};

/// One draw call.
struct Batch {
    const Material* material = nullptr;
    bool onTop = false;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
};

struct Pass {
    View view;
    std::shared_ptr<const RenderTexture> target;  ///< none for the screen
    std::optional<Color> background;              ///< none to draw over the pass before
    std::vector<Batch> batches;
};

/// A whole frame, ready for the graphics card. Its geometry is poured together afresh each time: the scenes are
/// small, every material then takes one call, and no mesh needs a graphics object of its own.
struct DrawList {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Pass> passes;
};

}  // namespace marlowfen
