/*
 * Assembles the meshes of the pet base from painted boxes, drums and lathed profiles. Each At sets
 * the pose for the shapes chained after it, so parts that belong together share one. The fixed
 * models are built on their first call and kept in a static, so callers share one mesh, while
 * FiringRange depends on a length and makes a new mesh per call.
 */
#include "content/data/course_geometry.h"
#include "content/look/models.h"
#include "content/look/palette.h"

namespace marlowfen::models {

using namespace palette;

const SharedMesh& Cannon() {
    static const SharedMesh mesh = [] {
        Model cannon;
        cannon.At({0, 0.26f, -0.05f}).Box({0.8f, 0.3f, 1}, 0.08f, {Darker(kPetBase, 0.4f)});
        // The quarter turn about x lays a profile's y along +z, so its heights read as distances
        // down the barrel. The muzzle ring peaks at kMuzzle.z, then dips back to 0.7 on the axis,
        // which leaves a hollow mouth.
        cannon.At({0, kMuzzle.y, 0}, {90, 0, 0})
            .Lathe({{0, -0.62f}, {0.25f, -0.56f}, {0.42f, -0.36f}, {0.45f, -0.1f}, {0.34f, 0.62f}}, 16,
                   {kPetBase, 0.8f})
            .Lathe({{0.33f, 0.56f}, {0.43f, 0.6f}, {0.43f, 0.8f}, {0.3f, kMuzzle.z}, {0, 0.7f}}, 16, {kRail, 0.6f})
            .Lathe({{0.44f, -0.16f}, {0.49f, -0.12f}, {0.47f, 0.04f}, {0.41f, 0.08f}}, 16, {kHeatOrange, 0.5f, 0.6f});
        cannon.At({0, kMuzzle.y, -0.66f}).Ball(0.13f, 8, {kRail, 0.7f});
        for (const float side : {-1.0f, 1.0f}) {
            cannon.At({side * 0.55f, 0.36f, -0.1f}, {0, 0, 90})
                .Drum(0.36f, 0.2f, 14, {kRail})
                .Drum(0.15f, 0.32f, 8, {kPetBase, 0.7f});
        }
        return cannon.Finish();
    }();
    return mesh;
}

const SharedMesh& Collector() {
    static const SharedMesh mesh = [] {
        Model collector;
        collector.At({0, 0.62f, 0.85f}).Box({1.3f, 1.4f, 1.2f}, 0.18f, {kPetBase, 0.6f});
        // This turn is opposite to the cannon's: a profile's y now runs towards -z, so the funnel
        // opens to the camera.
        collector.At({0, 0.58f, 0}, {-90, 0, 0})
            .Lathe({{0.4f, -0.3f}, {0.48f, 0.1f}, {0.7f, 0.45f}}, 16, {Lighter(kPetBase, 0.25f), 0.6f})
            .Lathe({{0.7f, 0.42f}, {0.77f, 0.48f}, {0.72f, 0.57f}, {0.62f, 0.53f}}, 16, {kRail, 0.6f})
            .Lathe({{0.62f, 0.53f}, {0.38f, 0.1f}, {0, -0.1f}}, 16, {.glow = 1})
            .Repaint([](Vec3 position, Vec3, Color) {
                // Depth in the model picks the heat: the rim, at z -0.53, stays dark, the ring at
                // -0.1 is half mixed and the bottom, at 0.1, is fully orange.
                return glm::mix(Darker(kPetBase, 0.6f), kHeatOrange, glm::smoothstep(-0.3f, 0.1f, position.z));
            });
        collector.At({0, 1.38f, 0.85f}).Drum(0.36f, 0.2f, 12, {kRail, 0.6f});
        return collector.Finish();
    }();
    return mesh;
}

const SharedMesh& Pen() {
    static const SharedMesh mesh = [] {
        constexpr float kWidth = kPenWidth - 0.1f;
        Model pen;
        pen.At({0, 0.07f, 0}).Box({kWidth, 0.14f, geometry::kPenDepth - 0.1f}, 0.06f, {kPetBase});
        pen.At({0, 0.14f, -0.1f})
            .Lathe({{0.62f, 0}, {0.6f, 0.12f}, {0.5f, 0.14f}, {0.44f, 0.05f}}, 14, {kRail, 0.6f})
            .Lathe({{0.45f, 0.05f}, {0, 0.05f}}, 14, {Darker(kPetBase, 0.6f), 0});
        for (const float side : {-1.0f, 1.0f}) {
            pen.At({side * 0.56f, 0.7f, kPenSign.z + 0.12f}).Box({0.14f, 1.3f, 0.14f}, 0.04f, {kRail});
        }
        // The board is 0.2 thick and centred 0.12 behind kPenSign, so that point lies 0.02 in
        // front of its near face.
        pen.At(kPenSign + Vec3(0, 0, 0.12f)).Box({kWidth, 1.36f, 0.2f}, 0.09f, {kPetBase, 0.4f, 0.4f});
        return pen.Finish();
    }();
    return mesh;
}

const SharedMesh& PurpleWall() {
    static const SharedMesh mesh = [] {
        constexpr int kPanels = 5;
        constexpr float kPanelWidth = 2 * geometry::kBeltHalfWidth / kPanels;
        Model wall;
        for (int i = 0; i < kPanels; ++i) {
            const float x = (static_cast<float>(i) + 0.5f) * kPanelWidth - geometry::kBeltHalfWidth;
            const float height = i % 2 == 0 ? 1.5f : 1.2f;
            wall.At({x, height / 2, 0})
                .Box({kPanelWidth - 0.04f, height, 0.4f}, 0.1f, {Lighter(kPetBase, i % 2 == 0 ? 0 : 0.2f), 0.5f, 0.2f});
            wall.At({x, height - 0.36f, -0.2f}, {90, 0, 0}).Drum(0.16f, 0.12f, 10, {kRail, 0.6f});
        }
        return wall.Finish();
    }();
    return mesh;
}

SharedMesh FiringRange(float length) {
    constexpr int kPlates = 12;
    constexpr float kJoint = 0.06f;
    const float plate = length / kPlates;
    Model range;
    for (int row = 0; row < kPlates; ++row) {
        for (int lane = -1; lane <= 1; ++lane) {
            const float x = kPenWidth / 2 - kJoint;
            // Row plus lane gives a chequerboard. In row 0, lane -1 yields a remainder of -1,
            // which still counts as odd because the test is against 0.
            const Paint paint{.color = Darker(kPetBase, (row + lane) % 2 == 0 ? 0.42f : 0.54f), .glow = 1};
            range.At(Vec3(lane, 0, row) * Vec3(kPenWidth, 0, plate))
                .Face({{-x, 0, 0}, {-x, 0, plate}, {x, 0, plate}, {x, 0, 0}}, kUp, paint);
        }
    }
    return range.Finish();
}

}  // namespace marlowfen::models
