#pragma once

#include <GLES3/gl3.h>

#include <filesystem>
#include <string>
#include <vector>

namespace marlowfen {

/// The shader `name.glsl` of a folder. The file holds both stages, told apart by `#ifdef VERTEX`, and is read after
/// that folder's `common.glsl`.
class ShaderProgram {
public:
    struct Uniform {
        std::string name;
        GLint location;
        GLenum type;
    };

    /// Throws, naming the file, if it is missing or does not compile.
    ShaderProgram(const std::filesystem::path& folder, const std::string& name);
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram() { glDeleteProgram(_program); }

    void Use() const { glUseProgram(_program); }
    const std::vector<Uniform>& Uniforms() const { return _uniforms; }

private:
    GLuint _program;
    std::vector<Uniform> _uniforms;
};

}  // namespace marlowfen
