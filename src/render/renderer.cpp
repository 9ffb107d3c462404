/*
 * Turns a scene into OpenGL calls. For each frame one draw list is composed, its vertices and
 * indices are uploaded whole, and its passes and batches are then drawn in order. The constructor
 * binds the vertex array, both buffers and the atlas, and later steps count on those bindings
 * still holding. Shader programs are built once and looked up by name, while the textures that
 * passes draw into are made on first use and dropped once their owners are gone.
 */
#include "render/renderer.h"

#include <algorithm>
#include <array>
#include <glm/gtc/type_ptr.hpp>
#include <string_view>

#include "render/compose.h"

namespace marlowfen {
namespace {

// The atlas stays bound to its unit. No shader reads more than one other texture.
constexpr GLint kAtlasUnit = 0;
constexpr GLint kTargetUnit = 1;

/// OpenGL takes offsets into a buffer in the guise of pointers.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// Makes a square texture with a single level and leaves it bound to `unit`. The atlas relies on
// that binding lasting. The default minifying filter reads mipmaps, which are not made here, hence
// the linear one.
void AllocateTexture(GLuint texture, GLint unit, GLenum format, int size) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Records the buffer that is bound to `GL_ARRAY_BUFFER` at the time of the call, so the vertex
// buffer must be bound first. The stride is a whole `Vertex`, as the attributes lie interleaved.
void DescribeAttribute(GLuint location, GLint floats, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offset));
}

template <class Element>
void Stream(GLenum buffer, const std::vector<Element>& elements) {
    // Replaces the whole store of the buffer bound there, so the data may grow or shrink from
    // frame to frame.
    glBufferData(buffer, static_cast<GLsizeiptr>(elements.size() * sizeof(Element)), elements.data(), GL_STREAM_DRAW);
}

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

bool DrawsInSoftware() {
    return std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe");
}

const ShaderValue* Find(const ShaderValues& values, const std::string& name) {
    const auto found = values.find(name);
    return found == values.end() ? nullptr : &found->second;
}

// `std::get_if` gives null both for a null pointer and for a value of another type, so either case
// ends in `T{}`.
template <class T>
T ValueOrZero(const ShaderValue* value) {
    const T* typed = std::get_if<T>(value);
    return typed ? *typed : T{};
}

/// Sets a uniform that the renderer itself has the value for. Returns false for any other.
bool SetBuiltIn(const ShaderProgram::Uniform& uniform, const View& view, const Material& material) {
    if (uniform.name == "uViewProjection") {
        glUniformMatrix4fv(uniform.location, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    } else if (uniform.name == "uEye") {
        glUniform3fv(uniform.location, 1, glm::value_ptr(view.eye.position));
    } else if (uniform.name == "uHazeRange") {
        // The material stretches the haze: a visibility of 2 turns a range of (10, 50) into (20,
        // 100).
        glUniform2fv(uniform.location, 1, glm::value_ptr(view.hazeRange * material.visibility));
    } else if (uniform.name == "uVeil") {
        glUniform4fv(uniform.location, 1, glm::value_ptr(view.veil));
    } else if (uniform.name == "uTextureOffset") {
        glUniform2fv(uniform.location, 1, glm::value_ptr(material.textureOffset));
    } else if (uniform.name == "uAtlas") {
        // A sampler uniform takes the number of a texture unit, not the name of a texture.
        glUniform1i(uniform.location, kAtlasUnit);
    } else {
        return false;
    }
    return true;
}

}  // namespace

Renderer::Renderer(const std::filesystem::path& assets, std::span<const char* const> materialShaders)
    : _inSoftware(DrawsInSoftware()), _font(assets / "fonts" / "LeagueSpartan-Black.otf") {
    // Builds the program inside the map, since it cannot be copied. A name that is already there
    // is not compiled again.
    const auto load = [&](const char* shader) { _programs.try_emplace(shader, assets / "shaders", shader); };
    std::ranges::for_each(std::array{kImageShader, kTextShader, kParticleShader}, load);
    std::ranges::for_each(materialShaders, load);
    AllocateTexture(_atlas, kAtlasUnit, GL_R8, Font::kAtlasSize);

    // The vertex array comes first because it remembers the attributes and the index buffer bound
    // while it is current.
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    DescribeAttribute(0, 3, offsetof(Vertex, position));
    DescribeAttribute(1, 3, offsetof(Vertex, normal));
    DescribeAttribute(2, 2, offsetof(Vertex, uv));
    DescribeAttribute(3, 4, offsetof(Vertex, color));

    glFrontFace(GL_CW);
    glEnable(GL_CULL_FACE);
    glDisable(GL_DITHER);
    // Colours come multiplied by their opacity, so one blend both covers and glows.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Renderer::Draw(const Scene& scene) {
    // Composing must precede the upload: laying out text may add glyphs to the font, and `Upload`
    // compares the glyph count to see whether the atlas has to be sent again.
    Compose(scene, _font, _list);
    Upload();
    // The map orders its weak pointers by owner, which does not change when they expire, so dead
    // entries do not upset its order.
    std::erase_if(_targets, [](const auto& target) { return target.first.expired(); });

    for (const Pass& pass : _list.passes) {
        // A pass without a background keeps the target and viewport of the pass before it, and
        // draws over what is there.
        if (pass.background) BeginTarget(pass.target, *pass.background, scene.host.screenSize);
        for (const Batch& batch : pass.batches) DrawBatch(batch, pass.view, scene.shaderGlobals);
    }
}

std::size_t Renderer::DrawCallCount() const {
    std::size_t count = 0;
    for (const Pass& pass : _list.passes) count += pass.batches.size();
    return count;
}

void Renderer::Upload() {
    Stream(GL_ARRAY_BUFFER, _list.vertices);
    Stream(GL_ELEMENT_ARRAY_BUFFER, _list.indices);
    if (_uploadedGlyphs == _font.GlyphCount()) return;
    _uploadedGlyphs = _font.GlyphCount();
    // The atlas has one byte per pixel, so its size divided by its width gives the rows in use.
    // With a width of 1024, 65536 bytes would make 64 rows.
    const GLsizei rows = static_cast<GLsizei>(_font.Atlas().size()) / Font::kAtlasSize;
    // The upload goes to the texture bound to the active unit, and a sampler uniform may have left
    // the other unit active.
    glActiveTexture(GL_TEXTURE0 + kAtlasUnit);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Font::kAtlasSize, rows, GL_RED, GL_UNSIGNED_BYTE, _font.Atlas().data());
}

void Renderer::BeginTarget(const std::shared_ptr<const RenderTexture>& target, Color background, Vec2 screenSize) {
    const glm::ivec2 size = target ? glm::ivec2(target->size) : glm::ivec2(screenSize);
    glBindFramebuffer(GL_FRAMEBUFFER, target ? GLuint{TargetOf(target).framebuffer} : 0);
    glViewport(0, 0, size.x, size.y);
    // Clearing obeys the depth mask. A translucent batch leaves it off, and the old depths would
    // then survive the clear.
    glDepthMask(GL_TRUE);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Renderer::DrawBatch(const Batch& batch, const View& view, const ShaderValues& globals) {
    const Material& material = *batch.material;
    // Throws `std::out_of_range` if the material names a shader that the constructor was not
    // given.
    const ShaderProgram& program = _programs.at(material.shader);
    program.Use();
    // Uniform values stay with the program, so they are set again for each batch. Otherwise a
    // material could inherit those of another that shares its shader. The renderer's own value
    // wins, then the material's, then the scene's global one, and failing these, zero.
    for (const ShaderProgram::Uniform& uniform : program.Uniforms()) {
        if (SetBuiltIn(uniform, view, material)) continue;
        const ShaderValue* own = Find(material.values, uniform.name);
        SetUniform(uniform, own ? own : Find(globals, uniform.name));
    }
    Switch(GL_BLEND, material.translucent);
    Switch(GL_DEPTH_TEST, !batch.onTop);
    // Translucent triangles are still hidden by nearer solid ones, but leave no depth, so they do
    // not hide what is drawn after them.
    glDepthMask(material.translucent ? GL_FALSE : GL_TRUE);
    // The offset is in bytes: a batch that starts at index 6 begins 24 bytes into the buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
    // Mesa's software rasteriser fills no pixel until it is flushed. This way it fills while we feed it the rest.
    if (_inSoftware && !material.translucent) glFlush();
}

void Renderer::SetUniform(const ShaderProgram::Uniform& uniform, const ShaderValue* value) {
    if (uniform.type == GL_FLOAT) {
        glUniform1f(uniform.location, ValueOrZero<float>(value));
    } else if (uniform.type == GL_FLOAT_VEC4) {
        glUniform4fv(uniform.location, 1, glm::value_ptr(ValueOrZero<Vec4>(value)));
    } else if (uniform.type == GL_SAMPLER_2D) {
        // A render texture that no pass has drawn into yet has no entry, and neither has a null
        // one. Texture 0 is bound instead.
        const auto target = _targets.find(ValueOrZero<std::shared_ptr<const RenderTexture>>(value));
        glActiveTexture(GL_TEXTURE0 + kTargetUnit);
        glBindTexture(GL_TEXTURE_2D, target == _targets.end() ? 0 : GLuint{target->second.texture});
        glUniform1i(uniform.location, kTargetUnit);
    }
}

// Makes the texture and framebuffer on the first request. The reference stays good while other
// targets are added, since a map does not move its entries. A new target leaves its framebuffer
// bound, which `BeginTarget` follows with a bind of its own.
const Renderer::Target& Renderer::TargetOf(const std::shared_ptr<const RenderTexture>& texture) {
    const auto [entry, isNew] = _targets.try_emplace(texture);
    const Target& target = entry->second;
    if (isNew) {
        AllocateTexture(target.texture, kTargetUnit, GL_RGBA8, texture->size);
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        // Only colour is attached. Without a depth buffer the depth test passes everywhere, so in
        // a texture later batches cover earlier ones.
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
    }
    return target;
}

}  // namespace marlowfen
