#pragma once

#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <numbers>

// Space is left-handed: x right, y up, z away from the camera. Front faces run clockwise. Angles are in degrees.
namespace marlowfen {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Red, green and blue in sRGB, then opacity; each from 0 to 1.
using Color = glm::vec4;

inline constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// The colour written 0xRRGGBB.
constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
    const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
}

constexpr Color WithAlpha(Color color, float alpha) {
    return {color.x, color.y, color.z, alpha};
}

/// Turns about z, then x, then y.
inline Quat Euler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

/// One over each component, with the reciprocal of zero taken as zero: things do get scaled to nothing.
inline Vec3 Reciprocal(Vec3 scale) {
    const auto one = [](float value) { return glm::abs(value) < 1e-20f ? 0.0f : 1 / value; };
    return {one(scale.x), one(scale.y), one(scale.z)};
}

/// A place, a turn and a size. Scale is composed apart from rotation, so a pose never shears.
struct Pose {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};

    Vec3 ToOuter(Vec3 point) const { return position + rotation * (scale * point); }
    Vec3 ToInner(Vec3 point) const { return Reciprocal(scale) * (glm::conjugate(rotation) * (point - position)); }

    Pose ToOuter(const Pose& inner) const {
        return {ToOuter(inner.position), rotation * inner.rotation, scale * inner.scale};
    }
    Pose ToInner(const Pose& outer) const {
        return {ToInner(outer.position), glm::conjugate(rotation) * outer.rotation, Reciprocal(scale) * outer.scale};
    }
};

}  // namespace marlowfen
