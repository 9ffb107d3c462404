/*
 * Converts from the world to clip space, and from screen pixels to the world. Both ways take their
 * extent from `HalfExtent`, so a pixel leads back to what is drawn there.
 */
#include "engine/visuals/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/scene/scene.h"
#include "engine/screen.h"

namespace marlowfen {

Camera& Camera::Main(const Scene& scene) {
    for (Camera* camera : scene.All<Camera>()) {
        if (!camera->target) return *camera;
    }
    throw std::logic_error("the scene has no main camera");
}

Mat4 Camera::ViewProjection() const {
    const Pose& pose = GetTransform().WorldPose();
    // The inverse of the pose, with its scale left out: the world is shifted by the negative
    // position, then turned back.
    const Mat4 view = glm::translate(glm::mat4_cast(glm::conjugate(pose.rotation)), -pose.position);
    const Vec2 half = HalfExtent(nearPlane);
    const auto lens = orthographicSize > 0 ? glm::orthoLH_NO<float> : glm::frustumLH_NO<float>;
    return lens(-half.x, half.x, -half.y, half.y, nearPlane, farPlane) * view;
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const Vec2 fromMiddle = Vec2(point) / glm::max(GetScene().host.screenSize, Vec2(1)) * 2.0f - 1.0f;
    return GetTransform().Position() + GetTransform().Rotation() * Vec3(fromMiddle * HalfExtent(point.z), point.z);
}

Vec2 Camera::HalfExtent(float distance) const {
    constexpr float kPortrait = kCanvasSize.x / kCanvasSize.y;
    const Vec2 size = target ? Vec2(1) : glm::max(GetScene().host.screenSize, Vec2(1));
    const float aspect = size.x / size.y;
    const float height = orthographicSize > 0 ? orthographicSize : distance * glm::tan(glm::radians(fieldOfView / 2));
    // On an aspect of 0.45 the factor is 0.5625 / 0.45 = 1.25, so the half width is 0.5625 of
    // `height`, as on the canvas.
    return Vec2(aspect, 1) * height * std::max(1.0f, kPortrait / aspect);
}

}  // namespace marlowfen
