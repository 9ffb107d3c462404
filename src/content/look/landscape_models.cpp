#include "content/look/models.h"
#include "content/look/palette.h"

namespace marlowfen::models {
namespace {

using namespace palette;

/// How far the glacier reaches behind its face.
constexpr float kGlacierLength = 26;

/// Snow where a face looks up, blue ice where it is steep or low.
auto SnowAbove(float snowLine, float span) {
    return [=](Vec3 position, Vec3 normal, Color) {
        const float snow = glm::smoothstep(0.0f, 1.0f, (position.y - snowLine) / span + normal.y * 0.6f);
        return glm::mix(Lighter(kScale, 0.2f), kWhite, snow);
    };
}

void AddMountain(Model& model, Vec3 foot, Vec3 size, float turn) {
    model.At(foot, {0, turn, 0}, size)
        .Lathe({{1, -0.1f}, {0.6f, 0.36f}, {0.3f, 0.7f}, {0, 1}}, 7, {kWhite, 0})
        .Roughen(size * Vec3(0.09f, 0.07f, 0.09f))
        .Repaint(SnowAbove(foot.y + size.y * 0.4f, size.y * 0.5f));
}

void AddCliff(Model& model, Vec3 topRight, float bottom, Color shade) {
    const Vec3 topLeft = topRight * Vec3(-1, 1, 1);
    const Vec3 down = kUp * (bottom - topRight.y);
    model.Face({topLeft + down, topLeft, topRight, topRight + down}, -kForward, {shade});
}

/// The columns of ice to either side of the wall: calls `add` with the top, radius and turn of each.
template <class Add>
void ForEachButtress(const WallSize& wall, const Add& add) {
    // Outwards from the wall's edge, the height of the top, back from its face, and the radius.
    for (const Vec4 column : {Vec4(1.3f, 1.1f, 1, 1.9f), Vec4(3.9f, 2.8f, 2.6f, 2.6f), Vec4(7.4f, 0.6f, 4.6f, 3.2f),
                              Vec4(11, -3.5f, 8.5f, 4), Vec4(6, 1.5f, 12, 6), Vec4(15.5f, -11, 13, 5)}) {
        for (const float side : {-1.0f, 1.0f}) {
            add(Vec3(side * (wall.width / 2 + column.x), column.y + side * 0.4f, column.z), column.w,
                column.x * 50 * side);
        }
    }
}

}  // namespace

SharedMesh Dome(float radius) {
    // The rings crowd towards the horizon, where the colour changes fastest.
    std::vector<Vec2> profile{{0, radius}};
    for (const float degrees :
         {50.f, 28.f, 21.f, 15.f, 10.f, 6.f, 3.f, 0.f, -3.f, -6.f, -10.f, -15.f, -21.f, -28.f, -50.f}) {
        profile.push_back(Vec2(glm::cos(glm::radians(degrees)), glm::sin(glm::radians(degrees))) * radius);
    }
    profile.emplace_back(0, -radius);
    return Model().Lathe(profile, 16, {}).Finish();
}

SharedMesh Floe(Random& random) {
    return Model()
        .At(Vec3(0), {0, random.Range(0, 360), 0}, {1, 1, random.Range(0.6f, 1)})
        .Lathe({{1, 0}, {0.94f, 0.13f}, {0, 0.15f}}, 7, {kWhite, 0})
        .Roughen({0.2f, 0, 0.2f})
        .Repaint([](Vec3, Vec3 normal, Color snow) { return normal.y > 0.9f ? Lighter(kIce, 0.72f) : kIce * snow; })
        .Finish();
}

SharedMesh Peak(Random& random) {
    Model peak;
    AddMountain(peak, Vec3(0), {0.85f, 1, 0.85f}, random.Range(0, 360));
    const Vec2 shoulder = glm::normalize(random.InsideUnitCircle()) * 0.55f;
    AddMountain(peak, {shoulder.x, 0, shoulder.y}, Vec3(0.6f, random.Range(0.45f, 0.7f), 0.6f), random.Range(0, 360));
    return peak.Finish();
}

SharedMesh Cloud(Random& random) {
    Model cloud;
    for (const float x : {-0.52f, 0.0f, 0.55f}) {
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
    // Wider than the wall, so that its edges are buried in the buttresses.
    const float x = wall.width / 2 + 1;
    Model ice;
    AddCliff(ice, {x, -wall.depth, 0}, -wall.height, kWhite);
    AddCliff(ice, {x, 0, wall.thickness}, -wall.height, Rgb(0x4C6CB4));
    ForEachButtress(wall, [&](Vec3 top, float radius, float turn) {
        std::vector<Vec2> profile;
        for (const float down : {1.0f, 0.62f, 0.35f, 0.14f, 0.0f})
            profile.emplace_back(radius * (1 + down * 0.2f), -wall.height * down);
        ice.At(top, {0, turn, 0}).Lathe(profile, 6, {kWhite}).Roughen({0.3f, 0, 0.3f});
    });
    return ice.Finish();
}

SharedMesh GlacierFace(const WallSize& wall) {
    Model face;
    const float x = wall.width / 2;
    AddCliff(face, {x, 0, 0}, -wall.depth, kWhite);
    return face.Face({{-x, 0, 0}, {-x, 0, wall.thickness}, {x, 0, wall.thickness}, {x, 0, 0}}, kUp, {}).Finish();
}

SharedMesh GlacierSnow(const WallSize& wall) {
    const float x = wall.width / 2 + 1;
    Model snow;
    snow.Face({{-x, 0, wall.thickness}, {-x, 0, kGlacierLength}, {x, 0, kGlacierLength}, {x, 0, wall.thickness}}, kUp,
              {Lighter(kIce, 0.8f), 0});
    ForEachButtress(wall, [&](Vec3 top, float radius, float turn) {
        snow.At(top, {0, turn, 0}, Vec3(radius))
            .Lathe({{0.9f, -0.3f}, {1.18f, -0.12f}, {1.02f, 0.14f}, {0.5f, 0.42f}, {0, 0.55f}}, 6, {kWhite, 0})
            .Roughen(Vec3(0.06f * radius));
    });
    AddMountain(snow, {-4.5f, 0, 13}, {6, 7, 6}, 10);
    AddMountain(snow, {5, 0, 14}, {6.5f, 8.5f, 6}, 45);
    AddMountain(snow, {0, 0, 21}, {10, 14, 8}, 80);
    return snow.Finish();
}

}  // namespace marlowfen::models
