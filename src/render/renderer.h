#pragma once

#include <filesystem>
#include <map>
#include <span>

#include "engine/scene/scene.h"
#include "render/draw_list.h"
#include "render/font.h"
#include "render/gl_object.h"
#include "render/shader_program.h"

namespace marlowfen {

/// Draws scenes with OpenGL ES 3, and changes nothing in them. A context must be current for as long as it lives.
class Renderer {
public:
    /// Loads the font, its own shaders and those that the scene's materials will name. Throws if one is missing.
    Renderer(const std::filesystem::path& assets, std::span<const char* const> materialShaders);

    /// Fills the screen's framebuffer, which has the size `scene.host.screenSize`.
    void Draw(const Scene& scene);

    /// Of the last frame.
    std::size_t DrawCallCount() const;

private:
    struct Target {
        GlTexture texture;
        GlFramebuffer framebuffer;
    };

    void Upload();
    /// Clears a texture, or with none the screen, and draws into it from now on.
    void BeginTarget(const std::shared_ptr<const RenderTexture>& target, Color background, Vec2 screenSize);
    void DrawBatch(const Batch& batch, const View& view, const ShaderValues& globals);
    void SetUniform(const ShaderProgram::Uniform& uniform, const ShaderValue* value);
    const Target& TargetOf(const std::shared_ptr<const RenderTexture>& texture);

    bool _inSoftware;
    Font _font;
    int _uploadedGlyphs = 0;
    GlTexture _atlas;
    GlVertexArray _layout;
    GlBuffer _vertices;
    GlBuffer _indices;
    std::map<std::string, ShaderProgram> _programs;
    std::map<std::weak_ptr<const RenderTexture>, Target, std::owner_less<>> _targets;
    DrawList _list;
};

}  // namespace marlowfen
