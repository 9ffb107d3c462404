/*
 * Makes the meshes that stand along the course: gates with their fittings and carpets, torches,
 * cash, bottles and blocks of ice. Fades are written into the vertices as colour and alpha, so a
 * shape needs corners wherever its fade bends. Ice is put together from its middle, side by side:
 * a pane that stops short of the edges, and bevels that bridge the gap to the neighbouring sides.
 * The gate's pane, fittings and carpet share the post measures below, so a change there moves them
 * together.
 */
#include <array>

#include "content/data/course_geometry.h"
#include "content/look/models.h"
#include "content/look/palette.h"

namespace marlowfen::models {
namespace {

using namespace palette;

constexpr float kPostRadius = 0.11f;
// Set in by the radius, so that the outside of the post lies at half the gate's width.
constexpr float kPostX = geometry::kGateWidth / 2 - kPostRadius;
// The 0.2 left over holds the ball on the post, whose centre is 0.03 above it and whose radius is
// 0.17.
constexpr float kPostHeight = kGateHeight - 0.2f;

constexpr float kIceBevel = 0.07f;

/// A rectangle's corners, in order around it.
std::vector<Vec3> Rectangle(Vec3 center, Vec3 halfAcross, Vec3 halfAlong) {
    // Neighbours in the list share an edge, and rectangles made with the same directions match
    // corner by corner, which lets AddIcePane pair them by index.
    return {center - halfAcross - halfAlong, center - halfAcross + halfAlong, center + halfAcross + halfAlong,
            center + halfAcross - halfAlong};
}

Vec3 Shortened(Vec3 vector, float by) {
    // Takes off at most the whole length, so 0.1 shortened by 0.2 gives 0 and does not turn round.
    // The vector itself must not be zero, since normalize would divide by its length.
    return vector - glm::normalize(vector) * std::min(by, glm::length(vector));
}

/// One side of a block, seen from the block's middle. It is flat, and stops a bevel short of the edges.
struct IceSide {
    Vec3 center;
    Vec3 halfAcross;
    Vec3 halfAlong;
};

/// Clear in the middle, and frosted towards its edges.
void AddIcePane(Model& ice, const IceSide& side, Color tint) {
    constexpr float kFrost = 0.2f;
    const Paint paint{tint, 0.5f, 0.5f};
    const Color frost = WithAlpha(Lighter(kIce, 0.35f), 0.72f);
    const Vec3 facing = glm::normalize(side.center);
    const auto rim = Rectangle(side.center, side.halfAcross, side.halfAlong);
    const auto clear = Rectangle(side.center, Shortened(side.halfAcross, kFrost), Shortened(side.halfAlong, kFrost));
    ice.Face(clear, facing, paint);
    for (int i = 0; i < 4; ++i) {
        const int next = (i + 1) % 4;
        ice.Face({rim[i], rim[next], clear[next], clear[i]}, facing, paint);
        // Counts the corners afresh for each strip. The first two lie on the rim and are frosted,
        // the last two keep the tint, so the frost fades across the strip. Another order of
        // corners above would break this.
        ice.Repaint([&, corner = 0](Vec3, Vec3, Color color) mutable { return corner++ < 2 ? frost : color; });
    }
}

/// The bright bevels along two opposite edges. With all six sides, that makes the block's twelve.
void AddIceBevels(Model& ice, const IceSide& side) {
    const Vec3 facing = glm::normalize(side.center);
    // Half a bevel longer at either end, to cover the block's corners.
    const Vec3 reach = side.halfAlong + glm::normalize(side.halfAlong) * kIceBevel * 0.5f;
    for (const Vec3 toEdge : {-side.halfAcross, side.halfAcross}) {
        const Vec3 outwards = glm::normalize(toEdge);
        const Vec3 from = side.center + toEdge;
        // Goes outwards by a bevel and back from the face by as much, which is where the pane of
        // the neighbouring side ends.
        const Vec3 to = from + (outwards - facing) * kIceBevel;
        const Paint paint{WithAlpha(kWhite, 0.95f), 0, 0.8f};
        ice.Face({from - reach, from + reach, to + reach, to - reach}, facing + outwards, paint);
    }
}

}  // namespace

const SharedMesh& GatePane() {
    static const SharedMesh mesh = [] {
        Model gate;
        const auto addBand = [&](float bottom, float top) {
            gate.Face({{-kPostX, bottom, 0}, {-kPostX, top, 0}, {kPostX, top, 0}, {kPostX, bottom, 0}}, -kForward,
                      {.glow = 1})
                .Repaint([](Vec3 position, Vec3, Color color) {
                    const float height = position.y / kPostHeight;
                    // Gives 0.92 at the bottom, about 0.67 at 0.6 of the height and 0.22 at the
                    // top.
                    return WithAlpha(color, 0.92f - 0.7f * height * height);
                });
        };
        // Two bands, because alpha runs in a straight line between corners, and a single quad
        // would lose the curve.
        addBand(0, kPostHeight * 0.6f);
        addBand(kPostHeight * 0.6f, kPostHeight);
        gate.At({0, 0.05f, 0}).Bar({2 * kPostX, 0.1f, 0.16f}, 0.04f, {.glow = 0.5f});
        for (const float side : {-1.0f, 1.0f}) {
            gate.At({side * kPostX, 0, 0})
                .Lathe({{kPostRadius, 0}, {kPostRadius, kPostHeight}}, 8, {kWhite, 0.6f, 0.2f});
        }
        return gate.Finish();
    }();
    return mesh;
}

const SharedMesh& GateFittings() {
    static const SharedMesh mesh = [] {
        Model gate;
        for (const float side : {-1.0f, 1.0f}) {
            gate.At({side * kPostX, 0.13f, 0}).Bar({0.34f, 0.26f, 0.44f}, 0.07f, {kRail});
            gate.At({side * kPostX, kPostHeight + 0.03f, 0}).Ball(0.17f, 8, {kRail, 0.7f});
        }
        return gate.Finish();
    }();
    return mesh;
}

SharedMesh GateCarpet(float length) {
    constexpr float kHalf = kPostX;
    constexpr float kSweep = 0.55f;
    constexpr float kStripe = 0.42f;
    constexpr float kSpacing = 1.1f;
    const Paint stripe{.color = WithAlpha(Lighter(kGood, 0.55f), 0.9f), .glow = 1};
    Model carpet;
    const auto addStrip = [&](float left, float right, const Paint& paint) {
        carpet.Face({{left, 0, -length}, {left, 0, 0}, {right, 0, 0}, {right, 0, -length}}, kUp, paint);
    };
    addStrip(-kHalf, kHalf, {.color = WithAlpha(Darker(kGood, 0.15f), 0.75f), .glow = 1});
    for (const float side : {-1.0f, 1.0f}) {
        addStrip(side * kHalf, side * (kHalf - 0.08f), stripe);
        const float edge = side * (kHalf - 0.25f);
        // Goes on only while a whole arrow fits, which takes 0.97 behind its tip. A length of 4
        // gives tips at -0.5, -1.6 and -2.7; one below 1.47 gives none.
        for (float tip = -0.5f; tip - kSweep - kStripe > -length; tip -= kSpacing) {
            const float end = tip - kSweep;
            carpet.Face({{0, 0, tip}, {edge, 0, end}, {edge, 0, end - kStripe}, {0, 0, tip - kStripe}}, kUp, stripe);
        }
    }
    return carpet.Finish();
}

const SharedMesh& Torch() {
    static const SharedMesh mesh = [] {
        Model torch;
        torch.Lathe({{0.2f, 0}, {0.16f, 0.07f}, {0.06f, 0.12f}, {0.08f, 0.38f}}, 8, {kSteel, 0.6f});
        // Starts 0.04 below the top of the shaft, so that no gap shows between them.
        torch.Lathe({{0.07f, 0.34f}, {0.23f, 0.47f}, {0.28f, kTorchHeight}, {0.22f, kTorchHeight + 0.02f}}, 8,
                    {kRail, 0.6f});
        torch.Lathe({{0.22f, kTorchHeight + 0.02f}, {0, kTorchHeight + 0.03f}}, 8, {kInk, 0});
        return torch.Finish();
    }();
    return mesh;
}

const SharedMesh& Cash() {
    static const SharedMesh mesh = [] {
        constexpr Vec3 kSize{0.82f, 0.24f, 0.48f};
        // Lifted off the top of the box by 0.004, so that the two faces do not flicker through
        // each other.
        constexpr float kTop = kSize.y / 2 + 0.004f;
        Model cash;
        cash.Box(kSize, 0.04f, {kCash, 0.3f, 0.35f}).Repaint([](Vec3, Vec3 normal, Color color) {
            return normal.y > 0.5f ? color : Darker(color, 0.28f);
        });
        cash.Face({{-0.32f, kTop, -0.15f}, {-0.32f, kTop, 0.15f}, {0.32f, kTop, 0.15f}, {0.32f, kTop, -0.15f}}, kUp,
                  {Lighter(kCash, 0.42f), 0, 0.35f});
        cash.Bar({0.2f, kSize.y + 0.04f, kSize.z + 0.04f}, 0.01f, {kWhite, 0.3f, 0.4f});
        return cash.Finish();
    }();
    return mesh;
}

const SharedMesh& Bottle() {
    static const SharedMesh mesh = [] {
        Model flask;
        flask.Lathe({{0.18f, -0.4f}, {0.34f, -0.2f}, {0.33f, -0.04f}, {0.27f, 0.06f}}, 9, {kHeatOrange, 0.8f, 0.75f});
        // Nearly pure red at the bottom, where y -0.4 gives 0.95, and nearly pure yellow at 0.06,
        // which gives 0.03. It comes before the neck and the stopper, which keep their own paint.
        flask.Repaint([](Vec3 at, Vec3, Color) { return glm::mix(Rgb(0xFFC531), kHeatRed, 0.15f - at.y * 2); });
        flask.Lathe({{0.27f, 0.06f}, {0.12f, 0.2f}, {0.12f, 0.34f}, {0.16f, 0.39f}}, 9, {Lighter(kIce, 0.6f), 1, 0.2f});
        flask.Lathe({{0.16f, 0.39f}, {0.14f, 0.52f}, {0, 0.55f}}, 9, {kPetBase});
        return flask.Finish();
    }();
    return mesh;
}

SharedMesh Ice(float width, float depth) {
    const Vec3 middle(0, kIceHeight / 2, -depth / 2);
    // From the middle to three of the sides. Even the thinnest block has room for its bevels.
    const std::array half{kRight * (width / 2), kUp * (kIceHeight / 2), kForward * std::max(depth / 2, 2 * kIceBevel)};
    // Wraps round, so axis + 1 and axis + 2 are the other two directions. A half depth of at least
    // 0.14 leaves 0.07 or more, which later calls can still normalize; the width has to exceed
    // 0.14 for the same reason.
    const auto flat = [&](int axis) { return Shortened(half[axis % 3], kIceBevel); };

    Model ice;
    // A wet floor shows through it, and the far face, which gives the block its depth.
    const Paint wet{WithAlpha(glm::mix(kIce, kScale, 0.7f), 0.8f), 0, 1};
    // Raised by 0.02, so that it does not lie in the plane of the lowest pane.
    ice.At(middle + kUp * 0.02f).Face(Rectangle(-half[1], half[0], half[2]), kUp, wet);
    ice.At(middle);
    for (int axis = 0; axis < 3; ++axis) {
        const Color tint = WithAlpha(glm::mix(kIce, kScale, axis == 1 ? 0.15f : 0.4f), 0.36f);
        for (const Vec3 center : {-half[axis], half[axis]}) {
            const IceSide side{center, flat(axis + 1), flat(axis + 2)};
            AddIcePane(ice, side, tint);
            AddIceBevels(ice, side);
        }
    }
    return ice.Finish();
}

}  // namespace marlowfen::models
