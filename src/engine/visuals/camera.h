#pragma once

#include "engine/scene/component.h"
#include "engine/visuals/shader_values.h"

namespace marlowfen {

/// Looks along its object's z axis: at the world for the screen, or at `Layer::Effect` for a `target`.
class Camera : public Component {
public:
    /// From top to bottom of a screen shaped like the canvas. A wider one shows more at the sides, a narrower one
    /// above and below.
    float fieldOfView = 60;
    /// Above 0, the camera has no perspective and sees this far from its axis.
    float orthographicSize = 0;
    float nearPlane = 0.5f;
    float farPlane = 1000;
    /// Between these distances things dissolve into the haze; beyond the second they are not drawn.
    Vec2 hazeRange{1000, 2000};
    /// Shows where nothing is drawn.
    Color background{0, 0, 0, 1};
    /// Lies over all that it sees but texts, as strongly as it is opaque.
    Color veil{0};
    std::shared_ptr<const RenderTexture> target;

    /// The camera that draws to the screen. Throws if there is none.
    static Camera& Main(const Scene& scene);

    /// From the world to clip space.
    Mat4 ViewProjection() const;
    /// `point` is a pixel and its distance in front of the camera.
    Vec3 ScreenToWorld(Vec3 point) const;

private:
    /// Half the width and height that it sees at `distance`.
    Vec2 HalfExtent(float distance) const;
};

}  // namespace marlowfen
