/*
 * Makes the conveyor's belt, rails, rollers, legs and end drums, for the main belt and the bottle
 * belt beside it. The belt's surface lies at height 0, and the offsets below set rails and kerbs
 * against the belts' edges. Meshes that take a measure are built anew by each call; the fixed ones
 * are made once and shared.
 */
#include "content/data/course_geometry.h"
#include "content/look/models.h"
#include "content/look/palette.h"
#include "pet_base/pet_base_heat_bottle.h"

namespace marlowfen::models {
namespace {

using namespace palette;

constexpr float kRailWidth = 0.36f;
constexpr float kRailX = geometry::kBeltHalfWidth + kRailWidth / 2;
constexpr float kBottleBeltX = PetBaseHeatBottle::kBeltStart.x;
constexpr float kKerbWidth = 0.16f;
constexpr float kKerbOffset = kBottleBeltHalfWidth + kKerbWidth / 2;

}  // namespace

SharedMesh BeltSurface(float halfWidth) {
    // In lengths, because haze is worked out at the vertices.
    constexpr int kLengths = 12;
    Mesh belt;
    for (int joint = 0; joint <= kLengths; ++joint) {
        for (const float side : {-1.0f, 1.0f}) {
            // One unit long in all, so that a scale along z is the belt's length in units.
            belt.positions.emplace_back(side * halfWidth, 0, static_cast<float>(joint) / kLengths);
            belt.uvs.emplace_back(side, 0);
        }
        // Joint 0 has no pair behind it to connect to. At joint 1, left is 2 and the triangles are
        // 0 2 3 and 0 3 1, wound so that the cross product of their edges points up.
        if (const int left = 2 * joint; joint > 0) {
            belt.triangles.insert(belt.triangles.end(), {left - 2, left, left + 1, left - 2, left + 1, left - 1});
        }
    }
    belt.RecalculateNormals();
    belt.RecalculateBounds();
    return std::make_shared<const Mesh>(std::move(belt));
}

const SharedMesh& Rails() {
    static const SharedMesh mesh = [] {
        Model rails;
        for (const float side : {-1.0f, 1.0f}) {
            rails.At({side * kRailX, -0.15f, kRailLength / 2}).Bar({kRailWidth, 0.74f, kRailLength}, 0.08f, {kRail});
            rails.At({side * kRailX, -0.12f, kRailLength / 2})
                .Bar({kRailWidth + 0.08f, 0.78f, 0.9f}, 0.09f, {kAccent, 0.5f, 0.2f});
            // Here side steps out from the middle of the bottle belt, not of the course, which
            // gives that belt a kerb on both sides.
            rails.At({kBottleBeltX + side * kKerbOffset, -0.08f, kRailLength / 2})
                .Bar({kKerbWidth, 0.4f, kRailLength}, 0.05f, {Lighter(kPetBase, 0.65f)});
        }
        return rails.Finish();
    }();
    return mesh;
}

const SharedMesh& RollerEnd() {
    static const SharedMesh mesh = [] {
        Model roller;
        // Lays the lathe's axis along x, so the profile's heights run outwards. Its open end at
        // 0.1 is hidden in the rail, which reaches to 0.18.
        roller.At({kRailX, -0.26f, 0}, {0, 0, -90});
        return roller.Lathe({{0.22f, 0.1f}, {0.22f, 0.5f}, {0, 0.56f}}, 7, {kSteel, 0.7f}).Finish();
    }();
    return mesh;
}

SharedMesh Legs(float height) {
    const auto fallAway = [height](Vec3 position, Vec3, Color color) {
        // Reaches the full sea tint about 77 percent of the way down; a third of the way down it
        // is about 0.43. The height must not be zero.
        return glm::mix(color, Lighter(kSea, 0.3f), glm::clamp(-position.y / height * 1.3f, 0.0f, 1.0f));
    };
    constexpr float kLeftX = kBottleBeltX - 1.15f;
    constexpr float kRightX = kRailX + 0.75f;
    Model legs;
    legs.At({(kLeftX + kRightX) / 2, -0.85f, 0}).Bar({kRightX - kLeftX, 0.5f, 0.5f}, 0.08f, {kSteel});
    for (const float x : {kLeftX, kRightX}) {
        legs.At({x, -0.65f, 0}).Box({0.8f, 1.2f, 0.8f}, 0.14f, {kRail});
        legs.At({x, 0, 0}).Lathe({{0.28f, -0.06f}, {0.27f, 0.1f}, {0.16f, 0.24f}, {0, 0.28f}}, 8, {kAccent, 0.9f});
        // Leans each foot outwards: a turn of -7 degrees carries the lower end towards negative x.
        legs.At({x, -1, 0}, {0, 0, x < 0 ? -7 : 7})
            .Lathe({{0.8f, -height}, {0.45f, -height / 3}, {0.3f, 0}}, 6, {kRail})
            .Repaint(fallAway);
    }
    return legs.Finish();
}

const SharedMesh& EndDrum() {
    static const SharedMesh mesh = [] {
        Model end;
        // A radius of 0.4 about -0.41 puts the top at -0.01, just under the belt's surface, so the
        // two do not share a plane.
        end.At({0, -0.41f, 0}, {0, 0, 90}).Drum(0.4f, 2 * kRailX, 14, {kBelt});
        end.At({kBottleBeltX, -0.21f, 0}, {0, 0, 90}).Drum(0.2f, 2 * kKerbOffset, 10, {Darker(kPetBase, 0.55f)});
        for (const float side : {-1.0f, 1.0f}) {
            end.At({side * kRailX, -0.2f, 0}, {0, 0, 90}).Drum(0.58f, kRailWidth + 0.14f, 14, {kAccent, 0.6f});
        }
        return end.Finish();
    }();
    return mesh;
}

}  // namespace marlowfen::models
