/*
 * Builds flat coloured meshes out of closed outlines. The shape functions return clockwise points,
 * and `Drawing` turns these into vertices that go through the place last set by `At` and are
 * appended to one mesh, so the order of calls decides both where a shape lands and what it is
 * painted over. `Finish` moves the mesh out, so it comes last.
 */
#include "content/look/drawing.h"

#include <algorithm>

#include "terrain/triangulate.h"

namespace marlowfen {
namespace {

/// Clockwise from straight up.
Vec2 Bearing(float turns) {
    return {glm::sin(turns * kTwoPi), glm::cos(turns * kTwoPi)};
}

// Points to the left of the way from `from` to `to`, which is outside on a clockwise outline: (0,
// 1) to (1, 0) gives (0.71, 0.71). The two points must differ, or there is no length to normalise
// by.
Vec2 OutwardNormal(Vec2 from, Vec2 to) {
    return glm::normalize(Vec2(from.y - to.y, to.x - from.x));
}

Outline WithoutRepeats(Outline outline) {
    const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-3f; };
    outline.erase(std::unique(outline.begin(), outline.end(), same), outline.end());
    // The line is closed, so its ends are neighbours too, which `std::unique` doesn't compare.
    if (same(outline.front(), outline.back())) outline.pop_back();
    return outline;
}

}  // namespace

Outline RoundedRectangle(Vec2 size, float radius) {
    constexpr int kSteps = 7;
    Outline outline;
    for (int corner = 0; corner < 4; ++corner) {
        // The corners run clockwise from the top right: (1, 1), (1, -1), (-1, -1), (-1, 1). Where
        // the radius is half of both sides, all four centres fall on the origin and the arcs share
        // their ends, so a circle keeps 28 of its 32 points.
        const Vec2 center = (size * 0.5f - radius) * Vec2(corner < 2 ? 1 : -1, corner % 3 == 0 ? 1 : -1);
        for (int step = 0; step <= kSteps; ++step) {
            outline.push_back(center + radius * Bearing(static_cast<float>(corner * kSteps + step) / (4 * kSteps)));
        }
    }
    return WithoutRepeats(outline);
}

Outline Circle(float radius) {
    return RoundedRectangle(Vec2(2 * radius), radius);
}

Outline Star(float radius) {
    constexpr int kCorners = 10;
    Outline outline;
    for (int i = 0; i < kCorners; ++i) {
        outline.push_back(Bearing(static_cast<float>(i) / kCorners) * radius * (i % 2 == 0 ? 1 : 0.52f));
    }
    return outline;
}

// Each round replaces an edge by the points at a quarter and at three quarters of it, which
// doubles the count: 4 corners end as 32 points. A repeated corner survives because both cuts of
// its edge without length fall on the corner itself.
Outline Smoothed(Outline corners) {
    for (int round = 0; round < 3; ++round) {
        Outline cut;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec2 next = corners[(i + 1) % corners.size()];
            cut.push_back(glm::mix(corners[i], next, 0.25f));
            cut.push_back(glm::mix(corners[i], next, 0.75f));
        }
        corners = std::move(cut);
    }
    return WithoutRepeats(corners);
}

Drawing& Drawing::At(Vec2 position, float degrees, float scale) {
    _place = {Vec3(position, 0), Euler({0, 0, degrees}), Vec3(scale)};
    return *this;
}

Drawing& Drawing::Fill(const Outline& outline, Color top, Color bottom) {
    const auto [lowest, highest] = std::ranges::minmax(outline, {}, [](Vec2 point) { return point.y; });
    const int first = static_cast<int>(_mesh.positions.size());
    for (const Vec2 point : outline) {
        // The share of the height is taken before the point is placed, so a turned shape takes its
        // gradient along. The outline needs some height to divide by.
        AddVertex(point, glm::mix(bottom, top, (point.y - lowest.y) / (highest.y - lowest.y)));
    }
    Triangulate::Execute(_mesh.positions, first, static_cast<int>(_mesh.positions.size()), _mesh.triangles);
    return *this;
}

Drawing& Drawing::Stroke(const Outline& outline, float width, Color color) {
    const int first = static_cast<int>(_mesh.positions.size());
    const int count = static_cast<int>(outline.size());
    // At a right angle the dot product of the normals is 0 and the mitre is 1.41 long, which gives
    // the line its full width along both edges.
    for (int i = 0; i < count; ++i) {
        const Vec2 before = OutwardNormal(outline[(i + count - 1) % count], outline[i]);
        const Vec2 after = OutwardNormal(outline[i], outline[(i + 1) % count]);
        // A mitre, cut short at the sharpest tips.
        const Vec2 mitre = (before + after) / std::max(1 + glm::dot(before, after), 0.45f);
        AddVertex(outline[i], color);
        AddVertex(outline[i] + mitre * width, color);
        const int here = first + 2 * i;
        const int next = first + 2 * ((i + 1) % count);
        _mesh.triangles.insert(_mesh.triangles.end(), {here, here + 1, next + 1, here, next + 1, next});
    }
    return *this;
}

Drawing& Drawing::Add(const Mesh& sprite) {
    const int first = static_cast<int>(_mesh.positions.size());
    for (std::size_t i = 0; i < sprite.positions.size(); ++i) AddVertex(sprite.positions[i], sprite.colors[i]);
    for (const int index : sprite.triangles) _mesh.triangles.push_back(first + index);
    return *this;
}

Drawing& Drawing::Fade() {
    constexpr Vec3 kLuminance{0.3f, 0.5f, 0.2f};
    constexpr Vec3 kCold{0.92f, 0.97f, 1.1f};
    // The weights add up to 1, so white keeps its brightness and takes on just the tint. Shapes
    // added afterwards keep their colours.
    for (Color& color : _mesh.colors) color = Color(glm::dot(Vec3(color), kLuminance) * kCold, color.a);
    return *this;
}

Sprite Drawing::Finish() {
    _mesh.RecalculateBounds();
    return std::make_shared<const Mesh>(std::move(_mesh));
}

void Drawing::AddVertex(Vec2 point, Color color) {
    // Glow and gloss, in the order in which `Model::AddVertex` writes them.
    constexpr Vec2 kUnlit{1, 0};
    _mesh.positions.push_back(_place.ToOuter(Vec3(point, 0)));
    _mesh.normals.push_back(-kForward);
    _mesh.uvs.push_back(kUnlit);
    _mesh.colors.push_back(color);
}

}  // namespace marlowfen
