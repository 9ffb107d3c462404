#include "content/data/course_geometry.h"
#include "content/look/models.h"
#include "content/look/palette.h"

namespace marlowfen::models {
namespace {

using namespace palette;

constexpr float kPostRadius = 0.11f;
constexpr float kPostX = geometry::kGateWidth / 2 - kPostRadius;
constexpr float kPostHeight = kGateHeight - 0.2f;

/// One side of a block: clear in the middle, and frosted towards its edges.
void AddIceFace(Model& model, Vec3 center, Vec3 across, Vec3 along, Color tint) {
    constexpr float kFrost = 0.2f;
    const Vec3 facing = glm::normalize(center);
    const auto corner = [&](int i, float inset) {
        const Vec2 sign(i % 4 < 2 ? -1 : 1, (i + 1) % 4 < 2 ? -1 : 1);
        return center + (across - glm::normalize(across) * inset) * sign.x +
               (along - glm::normalize(along) * inset) * sign.y;
    };
    model.Face({corner(0, kFrost), corner(1, kFrost), corner(2, kFrost), corner(3, kFrost)}, facing,
               {tint, 0.5f, 0.5f});
    for (int i = 0; i < 4; ++i) {
        int vertex = 0;
        model
            .Face({corner(i, 0), corner(i + 1, 0), corner(i + 1, kFrost), corner(i, kFrost)}, facing,
                  {tint, 0.5f, 0.5f})
            .Repaint(
                [&](Vec3, Vec3, Color color) { return vertex++ < 2 ? WithAlpha(Lighter(kIce, 0.5f), 0.8f) : color; });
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
                    return WithAlpha(color, 0.92f - 0.7f * height * height);
                });
        };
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
        for (float tip = -0.5f; tip - kSweep - kStripe > -length; tip -= kSpacing) {
            carpet.Face(
                {{0, 0, tip}, {edge, 0, tip - kSweep}, {edge, 0, tip - kSweep - kStripe}, {0, 0, tip - kStripe}}, kUp,
                stripe);
        }
    }
    return carpet.Finish();
}

const SharedMesh& Torch() {
    static const SharedMesh mesh = [] {
        Model torch;
        torch.Lathe({{0.2f, 0}, {0.16f, 0.07f}, {0.06f, 0.12f}, {0.08f, 0.38f}}, 8, {kSteel, 0.6f});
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
        flask.Lathe({{0.18f, -0.4f}, {0.34f, -0.2f}, {0.33f, -0.04f}, {0.27f, 0.06f}}, 9, {kHeatOrange, 0.8f, 0.75f})
            .Repaint(
                [](Vec3 position, Vec3, Color) { return glm::mix(Rgb(0xFFC531), kHeatRed, 0.15f - position.y * 2); });
        flask.Lathe({{0.27f, 0.06f}, {0.12f, 0.2f}, {0.12f, 0.34f}, {0.16f, 0.39f}}, 9, {Lighter(kIce, 0.6f), 1, 0.2f});
        flask.Lathe({{0.16f, 0.39f}, {0.14f, 0.52f}, {0, 0.55f}}, 9, {kPetBase});
        return flask.Finish();
    }();
    return mesh;
}

SharedMesh Ice(float width, float depth) {
    constexpr float kBevel = 0.07f;
    const Vec3 size(width, kIceHeight, depth);
    const Vec3 middle(0, kIceHeight / 2, -depth / 2);
    const glm::mat3 half(size.x / 2, 0, 0, 0, size.y / 2, 0, 0, 0, size.z / 2);
    const glm::mat3 flat = half - glm::mat3(kBevel);

    Model ice;
    // A wet floor shows through it, and the far face, which gives the block its depth.
    ice.At(middle + kUp * 0.02f)
        .Face({-half[0] - half[1] - half[2], -half[0] - half[1] + half[2], half[0] - half[1] + half[2],
               half[0] - half[1] - half[2]},
              kUp, {WithAlpha(glm::mix(kIce, kScale, 0.7f), 0.8f), 0, 1});
    ice.At(middle);
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 across = flat[(axis + 1) % 3];
        const Vec3 along = flat[(axis + 2) % 3];
        for (const float side : {-1.0f, 1.0f}) {
            AddIceFace(ice, half[axis] * side, across, along,
                       WithAlpha(glm::mix(kIce, kScale, axis == 1 ? 0.15f : 0.4f), 0.45f));
            for (const float next : {-1.0f, 1.0f}) {
                const Vec3 from = half[axis] * side + across * next;
                const Vec3 to = flat[axis] * side + half[(axis + 1) % 3] * next;
                const Vec3 facing = glm::normalize(half[axis]) * side + glm::normalize(across) * next;
                const Vec3 reach = along + glm::normalize(along) * kBevel * 0.5f;
                ice.Face({from - reach, from + reach, to + reach, to - reach}, facing,
                         {WithAlpha(kWhite, 0.95f), 0, 0.8f});
            }
        }
    }
    return ice.Finish();
}

}  // namespace marlowfen::models
