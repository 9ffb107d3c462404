#include "render/pour.h"

#include <algorithm>

#include "engine/scene/transform.h"

namespace marlowfen {
namespace {

// Levels of a glyph's distance field.
constexpr float kLetterEdge = 0.5f;
constexpr float kOutlineEdge = 0.2f;
/// 2 would cut a glyph's quad right at the edge that it shows; the rest is room to blur in.
constexpr float kTrim = 1.4f;

struct Quad {
    Vec3 center;
    Vec3 halfRight;
    Vec3 halfUp;
    Vec2 lowerUv{-1};
    Vec2 upperUv{1};
    Color color;
    Vec3 shape;  ///< see text.glsl and particle.glsl
    Color lowerTint{1};
    Color upperTint{1};
};

void PourQuad(const Quad& quad, DrawList& list) {
    const auto first = static_cast<std::uint32_t>(list.vertices.size());
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        list.vertices.push_back({quad.center + quad.halfRight * corner.x + quad.halfUp * corner.y, quad.shape,
                                 glm::mix(quad.lowerUv, quad.upperUv, corner * 0.5f + 0.5f),
                                 quad.color * (corner.y < 0 ? quad.lowerTint : quad.upperTint)});
    }
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) list.indices.push_back(first + corner);
}

/// Whatever lies right of `rightmost` is pressed flat against it.
void PourMesh(const Mesh& mesh, const Pose& pose, Color tint, float rightmost, DrawList& list) {
    const glm::mat3 turn = glm::mat3_cast(pose.rotation);
    const Vec3 normalScale = Reciprocal(pose.scale);
    const std::size_t first = list.vertices.size();
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        Vec3 position = mesh.positions[i];
        position.x = std::min(position.x, rightmost);
        list.vertices.push_back({pose.position + turn * (position * pose.scale), turn * (mesh.normals[i] * normalScale),
                                 mesh.uvs[i], mesh.colors.empty() ? tint : tint * mesh.colors[i]});
    }
    for (const int index : mesh.triangles) list.indices.push_back(static_cast<std::uint32_t>(first + index));
}

/// Fades in quickly, holds, and fades out over the later part of its life.
float Presence(float age) {
    return std::min({age * 12 + 0.3f, 1.0f, (1 - age) * 2.5f});
}

/// The direction in which a point is seen to move across the screen, perspective and all.
Vec2 HeadingOnScreen(Vec3 position, Vec3 velocity, const Pose& eye) {
    const Quat toEye = glm::conjugate(eye.rotation);
    const Vec3 at = toEye * (position - eye.position);
    const Vec3 moving = toEye * velocity;
    const Vec2 heading = Vec2(moving) - Vec2(at) * moving.z / std::max(at.z, 1.0f);
    return glm::length(heading) > 0 ? glm::normalize(heading) : Vec2(1, 0);
}

void PourParticle(const Particle& particle, const ParticleStyle& style, Vec3 center, float scale, const Pose& eye,
                  DrawList& list) {
    constexpr float kTumbleRate = 7;
    constexpr float kRayWidth = 0.22f;
    const float radius = particle.size / 2 * glm::mix(1.0f, style.growth, particle.age) * scale;
    Quad quad{.center = center,
              .color = glm::mix(style.startColor, style.endColor, particle.age),
              .shape = {style.softness, style.glow, 0}};
    quad.color.a *= Presence(particle.age);

    // Facing the eye, with its length along a direction on the screen and its width as a share of that.
    const auto pourAlong = [&](Vec2 along, float width) {
        quad.halfRight = (eye.rotation * Vec3(along, 0) + particle.velocity * style.stretch) * radius;
        quad.halfUp = eye.rotation * Vec3(-along.y, along.x, 0) * radius * width;
        PourQuad(quad, list);
    };
    switch (style.shape) {
        case ParticleShape::Disc: pourAlong(HeadingOnScreen(center, particle.velocity, eye), 1); break;
        case ParticleShape::Star:
            pourAlong({1, 0}, kRayWidth);
            pourAlong({0, 1}, kRayWidth);
            break;
        case ParticleShape::Flake: {
            const float turn = particle.phase + particle.age * particle.lifetime * kTumbleRate;
            // The middle of the shader's disc is solid, which fills the whole quad.
            quad.lowerUv = quad.upperUv = Vec2(0);
            pourAlong({glm::cos(turn), glm::sin(turn)}, 0.15f + 0.45f * glm::abs(glm::sin(turn * 1.7f)));
            break;
        }
    }
}

}  // namespace

void Pour(const MeshRenderer& renderer, DrawList& list) {
    const Mesh& mesh = *renderer.mesh;
    PourMesh(mesh, renderer.GetTransform().WorldPose(), renderer.material->color, mesh.upper.x, list);
}

void Pour(const Image& image, DrawList& list) {
    const Mesh& mesh = *image.sprite;
    const float rightmost = glm::mix(mesh.lower.x, mesh.upper.x, glm::clamp(image.fillAmount, 0.0f, 1.0f));
    PourMesh(mesh, image.GetTransform().WorldPose(), Color(1), rightmost, list);
}

void Pour(const Text& text, const View& view, Font& font, DrawList& list) {
    float width = 0;
    for (const char character : text.text) width += font.GlyphOf(character).advance;
    if (width <= 0) return;

    const TextStyle& style = text.style;
    const Pose& pose = text.GetTransform().WorldPose();
    const float size = style.maxWidth > 0 ? std::min(style.size, style.maxWidth / width) : style.size;
    const Quat facing = style.facesCamera ? view.eye.rotation : pose.rotation;
    const Vec3 right = facing * kRight * pose.scale.x * size;
    const Vec3 up = facing * kUp * pose.scale.y * size;

    const auto pourLine = [&](float drop, Color color, Color shading, float edge) {
        Vec2 pen(-width / 2, -0.5f - drop);
        for (const char character : text.text) {
            const Glyph& glyph = font.GlyphOf(character);
            const Vec2 middle = pen + (glyph.lower + glyph.upper) * 0.5f;
            pen.x += glyph.advance;
            if (glyph.lower == glyph.upper) continue;
            // The higher the level, the less of the field's margin can show, and empty pixels cost as much as any.
            const Vec2 whole = (glyph.upper - glyph.lower) * 0.5f;
            const Vec2 half = whole - font.Margin() * edge * kTrim;
            const Vec2 trimUv = (glyph.upperUv - glyph.lowerUv) * 0.5f * (1.0f - half / whole);
            const Quad quad{.center = pose.position + right * middle.x + up * middle.y,
                            .halfRight = right * half.x,
                            .halfUp = up * half.y,
                            .lowerUv = glyph.lowerUv + trimUv,
                            .upperUv = glyph.upperUv - trimUv,
                            .color = color,
                            .shape = {edge, 0, 0},
                            .lowerTint = glm::mix(shading, Color(1), glyph.lower.y),
                            .upperTint = glm::mix(shading, Color(1), glyph.upper.y)};
            PourQuad(quad, list);
        }
    };
    // The whole outline goes under the whole line, and a little lower, which gives the letters weight.
    pourLine(0.04f, WithAlpha(style.outline, style.outline.a * text.color.a), Color(1), kOutlineEdge);
    pourLine(0, text.color, style.shading, kLetterEdge);
}

void Pour(const ParticleSystem& system, const View& view, DrawList& list) {
    const Pose emitter = system.style.attached ? system.GetTransform().WorldPose() : Pose{};
    const float scale = emitter.scale.y;
    for (const Particle& particle : system.Particles()) {
        PourParticle(particle, system.style, emitter.position + particle.position * scale, scale, view.eye, list);
    }
}

}  // namespace marlowfen
