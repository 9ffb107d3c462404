#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/visuals/mesh.h"

namespace marlowfen {

using SharedMesh = std::shared_ptr<const Mesh>;

struct Paint {
    Color color{1};
    float gloss = 0.3f;
    float glow = 0;  ///< 1 shows the colour as it is, whatever the light
};

/// Puts painted shapes together into one mesh: `Model().At(p).Box(...).At(q).Ball(...).Finish()`.
class Model {
public:
    /// Places the shapes that follow.
    Model& At(Vec3 position, Vec3 eulerDegrees = Vec3(0), Vec3 scale = Vec3(1));

    /// Centred, with rounded edges.
    Model& Box(Vec3 size, float bevel, const Paint& paint);
    /// A cheap box along z, for things seen from above and in front: it has no underside and no far end.
    Model& Bar(Vec3 size, float bevel, const Paint& paint);
    /// Turns a profile of (radius, y), listed from the bottom up, about the y axis. A repeated point makes a crease.
    Model& Lathe(const std::vector<Vec2>& profile, int sides, const Paint& paint);
    /// Centred on the y axis, with rounded rims.
    Model& Drum(float radius, float height, int sides, const Paint& paint);
    Model& Ball(float radius, int sides, const Paint& paint);
    /// A flat convex polygon, seen from the side that `facing` points to.
    Model& Face(const std::vector<Vec3>& corners, Vec3 facing, const Paint& paint);
    /// A spot of radius 1 on the ground, which fades out towards its rim.
    Model& Spot(Color color);

    /// Knocks the corners of the last shape about by up to `amount`, and makes its faces flat.
    Model& Roughen(Vec3 amount);
    /// Repaints the last shape; `painter` gets each vertex's position and normal in the model, and its colour.
    Model& Repaint(const std::function<Color(Vec3, Vec3, Color)>& painter);

    SharedMesh Finish();

private:
    int BeginShape();
    void AddVertex(Vec3 position, Vec3 normal, const Paint& paint);
    void AddTriangle(int a, int b, int c);
    void AddQuad(int a, int b, int c, int d);

    Mesh _mesh;
    Pose _place;
    std::size_t _shapeVertex = 0;
    std::size_t _shapeIndex = 0;
};

}  // namespace marlowfen
