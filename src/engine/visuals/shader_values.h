#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/math.h"

namespace marlowfen {

/// A square picture that a camera draws and shaders read.
struct RenderTexture {
    int size = 64;
};

using ShaderValue = std::variant<float, Vec4, std::shared_ptr<const RenderTexture>>;

/// Values for a shader's uniforms, by name. A uniform that nobody gives a value reads as zero.
using ShaderValues = std::map<std::string, ShaderValue, std::less<>>;

}  // namespace marlowfen
