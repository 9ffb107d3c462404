#pragma once

#include "engine/visuals/shader_values.h"

namespace marlowfen {

/// How a mesh looks. Meshes that share one material object are drawn together.
struct Material {
    std::string shader = "lit";
    /// Multiplies the vertex colours.
    Color color{1};
    Vec2 textureOffset{0};
    /// Multiplies the camera's haze range: landmarks are seen from further away.
    float visibility = 1;
    /// Solid meshes are drawn first, by `order`; then the translucent ones, by `order` and from back to front.
    bool translucent = false;
    int order = 0;
    ShaderValues values;

    /// Switches on the part of the shader that tests this name.
    void EnableKeyword(const std::string& name) { values[name] = 1.0f; }
    void SetColor(const std::string& name, Color value) { values[name] = value; }
};

}  // namespace marlowfen
