/*
 * Builds a program from `common.glsl` and one shader file, compiling the joined text twice, once
 * per stage, and then linking it. If that fails, the common part is compiled alone to find out
 * which file to name in the exception. A program that links is asked for its active uniforms,
 * whose names, locations and types are kept for the renderer to fill in.
 */
#include "render/shader_program.h"

#include <array>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace marlowfen {
namespace {

std::string ReadSource(const std::filesystem::path& file) {
    std::ostringstream text;
    // Inserting from a stream buffer that yields no characters sets the fail bit, so one test
    // catches both a missing and an empty file.
    if (!(text << std::ifstream(file).rdbuf())) throw std::runtime_error(file.string() + ": missing or empty");
    // The newline ends whatever stands before, such as the `#define VERTEX` that `Compile` puts in
    // front. `#line` restarts the count, so that line numbers in the log match the file.
    return "\n#line 1\n" + text.str();
}

/// The first line of a shader's or program's log.
std::string Complaint(GLuint object, decltype(glGetShaderInfoLog) getLog) {
    std::array<char, 512> log{};
    getLog(object, log.size(), nullptr, log.data());
    const std::string text = log.data();
    return text.substr(0, text.find('\n'));
}

/// Returns what is wrong with the source, if anything. The stages go to `program`, unless that is 0.
std::string Compile(const std::string& source, GLuint program) {
    std::string fault;
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        const GLuint shader = glCreateShader(stage);
        const std::array parts{"#version 300 es\n", stage == GL_VERTEX_SHADER ? "#define VERTEX" : "", source.c_str()};
        glShaderSource(shader, parts.size(), parts.data(), nullptr);
        glCompileShader(shader);
        GLint compiled = GL_FALSE;
        glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
        // Only the first fault is kept, so the vertex stage's complaint wins. The loop still goes
        // on to the fragment stage.
        if (!compiled && fault.empty()) fault = "does not compile: " + Complaint(shader, glGetShaderInfoLog);
        if (program != 0) glAttachShader(program, shader);
        // An attached shader is merely marked here, and lives until its program is deleted. With
        // no program it goes at once.
        glDeleteShader(shader);
    }
    return fault;
}

GLuint Link(const std::filesystem::path& file) {
    const std::filesystem::path commonFile = file.parent_path() / "common.glsl";
    const std::string common = ReadSource(commonFile);
    const std::string source = common + ReadSource(file);
    const GLuint program = glCreateProgram();
    std::string fault = Compile(source, program);
    if (fault.empty()) {
        glLinkProgram(program);
        GLint linked = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (linked) return program;
        fault = "does not link: " + Complaint(program, glGetProgramInfoLog);
    }
    // No `ShaderProgram` exists yet to delete it, as the constructor is about to fail.
    glDeleteProgram(program);

    // The driver sees the two files as one, so only a second try tells which is to blame.
    const bool inCommon = !Compile(common + "\nvoid main() {}\n", 0).empty();
    throw std::runtime_error((inCommon ? commonFile : file).string() + ": " + fault);
}

}  // namespace

ShaderProgram::ShaderProgram(const std::filesystem::path& folder, const std::string& name)
    : _program(Link(folder / (name + ".glsl"))) {
    GLint count = 0;
    glGetProgramiv(_program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 64> uniform{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(_program, i, uniform.size(), nullptr, &length, &type, uniform.data());
        // The index of an active uniform need not be its location, so that is asked for by name.
        _uniforms.push_back({uniform.data(), glGetUniformLocation(_program, uniform.data()), type});
    }
}

}  // namespace marlowfen
