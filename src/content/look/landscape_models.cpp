/*
 * Models the ice, the sky and the wall as meshes, by chaining calls on `Model`: place, shape,
 * roughen, repaint. The painters read positions and normals as they are after placing and
 * roughening, so `Repaint` comes last for each shape. The wall's parts share one frame, with the
 * front top edge at y = 0 and z = 0, depth going down and the glacier reaching back along z.
 */
#include "content/look/models.h"
#include "content/look/palette.h"

namespace marlowfen::models {
namespace {

using namespace palette;

/// How far the glacier reaches behind its face.
constexpr float kGlacierLength = 26;
/// What lies around the wall is wider by this at each side, so that its edges are buried in the buttresses.
constexpr float kBuried = 1;

/// Snow where a face looks up, blue ice where it is steep or low.
auto SnowAbove(float snowLine, float span) {
    // Captured by value, because the painter runs after this function has returned. At the snow
    // line itself a face that looks straight up reaches 0.6 before smoothing, while a vertical one
    // stays at 0.
    return [=](Vec3 position, Vec3 normal, Color) {
        const float snow = glm::smoothstep(0.0f, 1.0f, (position.y - snowLine) / span + normal.y * 0.6f);
        return glm::mix(Lighter(kScale, 0.2f), kWhite, snow);
    };
}

// The profile is one unit high and wide and `size` stretches it, but `Roughen` works on placed
// points, so its amounts have to be multiplied by `size` here. The foot starts a tenth of the
// height below the ground to hide its rim.
void AddMountain(Model& model, Vec3 foot, Vec3 size, float turn) {
    model.At(foot, {0, turn, 0}, size)
        .Lathe({{1, -0.1f}, {0.6f, 0.36f}, {0.3f, 0.7f}, {0, 1}}, 7, {kWhite, 0})
        .Roughen(size * Vec3(0.09f, 0.07f, 0.09f))
        .Repaint(SnowAbove(foot.y + size.y * 0.4f, size.y * 0.5f));
}

/// The colour of the wall's strata at a depth, near enough for the ice around it.
Color Stratum(float shareOfDepth) {
    // The root squeezes the upper colours together: the glacier colour is reached at a quarter of
    // the depth, where 2 * 0.5 = 1, and the abyss at the full depth. The clamp gives ice above the
    // wall's top the colour of its edge.
    const float down = 2 * glm::sqrt(glm::clamp(shareOfDepth, 0.0f, 1.0f));
    return down < 1 ? glm::mix(kIce, kGlacier, down) : glm::mix(kGlacier, kAbyss, down - 1);
}

Model& AddCliff(Model& model, float width, float top, float bottom) {
    const float x = width / 2;
    return model.Face({{-x, bottom, 0}, {-x, top, 0}, {x, top, 0}, {x, bottom, 0}}, -kForward, {.glow = 1});
}

/// A column of ice from the sea up to `top`, with a cap of snow.
void AddButtress(Model& model, const WallSize& wall, Vec3 top, float radius) {
    const Vec3 turn(0, top.x * 50, 0);
    std::vector<Vec2> profile;
    for (const float down : {1.0f, 0.55f, 0.26f, 0.09f, 0.0f}) {
        // At `down` = 1 this is -wall.height once `top.y` is added, so each column ends at the
        // same level whatever its top. With a height of 20 and a top at 1.1, the foot is 21.1
        // below the top.
        profile.emplace_back(radius * (1 + down * 0.2f), -(wall.height + top.y) * down);
    }
    model.At(top, turn)
        .Lathe(profile, 6, {kWhite, 0})
        .Roughen({0.3f, 0, 0.3f})
        .Repaint([&](Vec3 position, Vec3, Color) { return Lighter(Stratum(-position.y / wall.height), 0.12f); });
    // The cap is given in radii. It starts below the column's open upper end and hangs over it by
    // 0.18, which closes the column and hides its rim.
    model.At(top, turn, Vec3(radius))
        .Lathe({{0.9f, -0.3f}, {1.18f, -0.12f}, {0.9f, 0.22f}, {0, 0.55f}}, 6, {kWhite, 0})
        .Roughen(Vec3(0.06f * radius));
}

}  // namespace

SharedMesh Dome(float radius) {
    // The rings crowd towards the horizon, where the colour changes fastest.
    std::vector<Vec2> profile{{0, radius}};
    for (const int degrees : {50, 28, 21, 15, 10, 6, 3, 0, -2, -4, -7, -10, -13, -17}) {
        const float angle = glm::radians(static_cast<float>(degrees));
        profile.push_back(Vec2(glm::cos(angle), glm::sin(angle)) * radius);
    }
    // The profile runs from the zenith downwards, and `Lathe` turns the normals of a falling
    // profile inwards, so the dome is wound to be seen from inside. Reversing the profile would
    // turn it inside out.
    return Model().Lathe(profile, 16, {}).Finish();
}

SharedMesh Floe(Random& random) {
    // Drawn one at a time into variables, since C++ doesn't fix the order in which arguments are
    // evaluated. The same random numbers then make the same floe everywhere.
    const float length = random.Range(0.6f, 1);
    const float turn = random.Range(0, 360);
    return Model()
        .At(Vec3(0), kUp * turn, {1, 1, length})
        .Lathe({{1, 0}, {0.94f, 0.13f}, {0, 0.15f}}, 7, {kWhite, 0})
        .Roughen({0.2f, 0, 0.2f})
        .Repaint([](Vec3, Vec3 normal, Color snow) { return normal.y > 0.9f ? Lighter(kIce, 0.72f) : kIce * snow; })
        .Finish();
}

SharedMesh Peak(Random& random) {
    Model peak;
    AddMountain(peak, Vec3(0), {0.85f, 1, 0.85f}, random.Range(0, 360));
    // Normalising keeps just the direction. At 0.55 the shoulder's middle lies within the main
    // foot of radius 0.85, so the two cones grow into each other.
    const Vec2 shoulder = glm::normalize(random.InsideUnitCircle()) * 0.55f;
    const float turn = random.Range(0, 360);
    const float height = random.Range(0.45f, 0.7f);
    AddMountain(peak, {shoulder.x, 0, shoulder.y}, {0.6f, height, 0.6f}, turn);
    return peak.Finish();
}

SharedMesh Cloud(Random& random) {
    Model cloud;
    for (const float x : {-0.52f, 0.0f, 0.55f}) {
        // Outer puffs are smaller, about 0.36 against 0.52 before chance. Even the smallest still
        // overlap, so the cloud stays in one piece.
        const float radius = (0.52f - glm::abs(x) * 0.3f) * random.Range(0.85f, 1.15f);
        cloud.At({x, 0, random.Range(-0.12f, 0.12f)}, Vec3(0), Vec3(radius))
            .Lathe({{0, -0.16f}, {0.95f, -0.08f}, {0.95f, 0.42f}, {0.56f, 0.88f}, {0, 1.02f}}, 9,
                   {.gloss = 0, .glow = 1})
            .Repaint([](Vec3 position, Vec3, Color) {
                return glm::mix(Rgb(0xC4DDF8), kWhite, glm::smoothstep(-0.08f, 0.3f, position.y));
            });
    }
    return cloud.Finish();
}

SharedMesh Glacier(const WallSize& wall) {
    Model glacier;
    const float x = wall.width / 2 + kBuried;
    // Starts behind the wall's thickness, because `WallFace` brings the strip of top in front of
    // it.
    glacier.Face({{-x, 0, wall.thickness}, {-x, 0, kGlacierLength}, {x, 0, kGlacierLength}, {x, 0, wall.thickness}},
                 kUp, {Lighter(kIce, 0.8f), 0});
    AddCliff(glacier, 2 * x, -wall.depth, -wall.height).Repaint([](Vec3, Vec3, Color) { return kAbyss; });

    // Outwards from the wall's edge, the height of the top, back from its face, and the radius.
    for (const Vec4 column : {Vec4(1.3f, 1.1f, 1, 1.9f), Vec4(3.9f, 2.8f, 2.6f, 2.6f), Vec4(7.4f, 0.6f, 4.6f, 3.2f),
                              Vec4(11.5f, -3.5f, 8.5f, 4), Vec4(16.5f, -11, 13, 4.5f)}) {
        // The tops differ by 0.8 between the sides, so that the two rows aren't mirror images. The
        // innermost column, 1.3 out with a radius of 1.9, is what swallows the edges widened by
        // `kBuried`.
        for (const float side : {-1.0f, 1.0f}) {
            AddButtress(glacier, wall, {side * (wall.width / 2 + column.x), column.y + side * 0.4f, column.z},
                        column.w);
        }
    }
    glacier.At({0, -wall.height, 11}, Vec3(0), {31, 1, 17})
        .Lathe({{1, -0.5f}, {0.97f, 1}, {0, 1.2f}}, 9, {Lighter(kIce, 0.6f), 0})
        .Roughen({1.5f, 0, 1.5f});
    AddMountain(glacier, {-4.5f, 0, 13}, {6, 7, 6}, 10);
    AddMountain(glacier, {5, 0, 14}, {6.5f, 8.5f, 6}, 45);
    AddMountain(glacier, {0, 0, 21}, {10, 14, 8}, 80);
    return glacier.Finish();
}

SharedMesh WallFace(const WallSize& wall) {
    Model face;
    const float x = wall.width / 2;
    AddCliff(face, wall.width, 0, -wall.depth);
    return face.Face({{-x, 0, 0}, {-x, 0, wall.thickness}, {x, 0, wall.thickness}, {x, 0, 0}}, kUp, {}).Finish();
}

SharedMesh WallBack(const WallSize& wall) {
    Model back;
    // The painter is asked once per corner: the lower two, at -1, take the darkened abyss and the
    // upper two, at 0, the darkened glacier, with a gradient between them.
    AddCliff(back, wall.width + 2 * kBuried, 0, -1).Repaint([](Vec3 position, Vec3, Color) {
        return position.y < 0 ? Darker(kAbyss, 0.45f) : Darker(kGlacier, 0.3f);
    });
    return back.Finish();
}

}  // namespace marlowfen::models
