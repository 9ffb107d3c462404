/*
 * Builds a mesh shape by shape. `At` sets the place for what follows, a shape call appends
 * vertices and triangles, and `Roughen`, `Repaint` and the fading in `Spot` then change just the
 * latest shape, from the marks that `BeginShape` left up to the end of the arrays. Positions are
 * stored already placed, so those later steps work in outer units. `Finish` moves the mesh out and
 * ends the use of the model.
 */
#include "content/look/model.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace marlowfen {
namespace {

/// The same for the same point, so that faces which share a corner stay joined.
Vec3 Scatter(Vec3 point) {
    // Rounding to sixteenths lets points that differ by a rounding error agree: 1 and 1.001 both
    // become 16. The sine keeps each axis between -1 and 1, so `Roughen` moves a point by at most
    // its amount.
    const Vec3 snapped = glm::round(point * 16.0f);
    return glm::sin(Vec3(glm::dot(snapped, Vec3(12.9f, 78.2f, 37.7f)), glm::dot(snapped, Vec3(39.3f, 11.1f, 83.1f)),
                         glm::dot(snapped, Vec3(73.1f, 52.2f, 9.1f))));
}

}  // namespace

Model& Model::At(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
    _place = {position, Euler(eulerDegrees), scale};
    return *this;
}

// Each corner of the box has three vertices, one for each face that meets there. The strips between faces blend
// their normals, which shades a single bevel as if it were round.
Model& Model::Box(Vec3 size, float bevel, const Paint& paint) {
    const int first = BeginShape();
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 of `corner` stand for x, y and z, so corner 5 is right, low and forward
        // in sign: (1, -1, 1).
        const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 normal(0);
            normal[axis] = sign[axis];
            // Reaches the full size along its own axis and stays back by the bevel on the others.
            // For a size of 2 and a bevel of 0.2, corner 7 has (1, 0.8, 0.8) on its x face.
            AddVertex(sign * (size * 0.5f - bevel) + normal * bevel, normal, paint);
        }
    }
    const auto vertex = [first](int corner, int axis) { return first + corner * 3 + axis; };
    for (int corner = 0; corner < 8; ++corner) {
        AddTriangle(vertex(corner, 0), vertex(corner, 1), vertex(corner, 2));
        for (int axis = 0; axis < 3; ++axis) {
            const int u = (axis + 1) % 3;
            const int v = (axis + 2) % 3;
            // Taken just from the corner whose bit is clear, so each of the 12 edges gets its
            // strip once. With a bevel of 0 the strips have no area and `AddTriangle` drops them.
            if (const int along = corner | 1 << axis; along != corner) {
                AddQuad(vertex(corner, u), vertex(along, u), vertex(along, v), vertex(corner, v));
            }
            // True for two corners per axis, the one with no bits and the one with this axis's bit
            // alone, which gives six faces.
            if ((corner & ~(1 << axis)) == 0) {
                AddQuad(vertex(corner, axis), vertex(corner | 1 << u, axis), vertex(corner | 1 << u | 1 << v, axis),
                        vertex(corner | 1 << v, axis));
            }
        }
    }
    return *this;
}

Model& Model::Bar(Vec3 size, float bevel, const Paint& paint) {
    const Vec3 half = size * 0.5f;
    const std::vector<Vec3> nearEnd{{-half.x, -half.y, -half.z},       {-half.x, half.y - bevel, -half.z},
                                    {bevel - half.x, half.y, -half.z}, {half.x - bevel, half.y, -half.z},
                                    {half.x, half.y - bevel, -half.z}, {half.x, -half.y, -half.z}};
    // `Face` begins the shape and the loop below adds to it without beginning another, so a later
    // `Repaint` covers the whole bar. The underside and the far end stay open.
    Face(nearEnd, -kForward, paint);
    for (std::size_t i = 0; i < nearEnd.size(); ++i) {
        const Vec3 normal = i < 2 ? -kRight : i < 4 ? kUp : kRight;
        const int vertex = static_cast<int>(_mesh.positions.size());
        AddVertex(nearEnd[i], normal, paint);
        AddVertex(nearEnd[i] + kForward * size.z, normal, paint);
        if (i > 0) AddQuad(vertex - 2, vertex - 1, vertex + 1, vertex);
    }
    return *this;
}

// Turns a profile of (radius, height) points around the y axis. A profile that rises faces
// outwards and one that falls faces inwards. An end that doesn't lie on the axis stays open.
Model& Model::Lathe(const std::vector<Vec2>& profile, int sides, const Paint& paint) {
    const int first = BeginShape();
    const int rings = static_cast<int>(profile.size());
    const auto direction = [](Vec2 step) { return step == Vec2(0) ? step : glm::normalize(step); };
    for (int ring = 0; ring < rings; ++ring) {
        const Vec2 point = profile[ring];
        // Sums the directions of the steps before and after the point, which makes the shading run
        // smoothly over the ring. At either end one step is zero, and `direction` passes that
        // through instead of normalising it.
        Vec2 along = direction(point - profile[std::max(ring - 1, 0)]) +
                     direction(profile[std::min(ring + 1, rings - 1)] - point);
        // On the axis there is no outward side, so the normal points straight down at the first
        // ring and straight up at a later one.
        if (point.x == 0) along = {ring == 0 ? 1 : -1, 0};
        for (int side = 0; side < sides; ++side) {
            const float angle = kTwoPi * static_cast<float>(side) / static_cast<float>(sides);
            const Vec3 outwards(glm::cos(angle), 0, glm::sin(angle));
            AddVertex(outwards * point.x + kUp * point.y, outwards * along.y - kUp * along.x, paint);
        }
    }
    for (int ring = 0; ring + 1 < rings; ++ring) {
        for (int side = 0; side < sides; ++side) {
            const int here = first + ring * sides + side;
            // Wraps round, so the last side joins the first without a second row of vertices.
            const int next = first + ring * sides + (side + 1) % sides;
            AddQuad(here, next, next + sides, here + sides);
        }
    }
    return *this;
}

Model& Model::Drum(float radius, float height, int sides, const Paint& paint) {
    // A quarter of the smaller measure leaves room for both bevels: radius 2 and height 1 give
    // 0.25, so the wall between them is 0.5 high.
    const float bevel = std::min(radius, height) * 0.25f;
    const float y = height / 2;
    return Lathe({{0, -y}, {radius - bevel, -y}, {radius, bevel - y}, {radius, y - bevel}, {radius - bevel, y}, {0, y}},
                 sides, paint);
}

Model& Model::Ball(float radius, int sides, const Paint& paint) {
    std::vector<Vec2> profile{{0, -radius}};
    // Half as many steps from pole to pole as there are sides around, which keeps the facets about
    // square: 8 sides give 4 steps of 45 degrees. The poles are written out with a radius of
    // exactly 0, because `Lathe` tests for that and a computed sine would just come close.
    const int rings = (sides + 1) / 2;
    for (int ring = 1; ring < rings; ++ring) {
        const float angle = kTwoPi / 2 * static_cast<float>(ring) / static_cast<float>(rings);
        profile.push_back(Vec2(glm::sin(angle), -glm::cos(angle)) * radius);
    }
    profile.emplace_back(0, radius);
    return Lathe(profile, sides, paint);
}

Model& Model::Face(const std::vector<Vec3>& corners, Vec3 facing, const Paint& paint) {
    const int first = BeginShape();
    for (const Vec3& corner : corners) AddVertex(corner, facing, paint);
    // A fan from the first corner, so the outline should be flat and convex. Five corners make
    // three triangles. The corners may run either way round, as `facing` settles the winding.
    for (int i = 2; i < std::ssize(corners); ++i) AddTriangle(first, first + i - 1, first + i);
    return *this;
}

Model& Model::Spot(Color color) {
    constexpr int kSides = 10;
    constexpr std::array kOpacityOfRing{0.0f, 0.62f, 1.0f};
    Lathe({{1, 0}, {0.55f, 0}, {0, 0}}, kSides, {.color = color, .glow = 1});
    for (std::size_t i = _shapeVertex; i < _mesh.colors.size(); ++i) {
        // `Lathe` lays its vertices ring by ring, so dividing by the sides gives the ring: 0 to 9
        // are the clear rim, 10 to 19 the middle, 20 to 29 the full centre. Another ring in the
        // profile needs another opacity.
        _mesh.colors[i].a *= kOpacityOfRing.at((i - _shapeVertex) / kSides);
    }
    return *this;
}

// A flat face needs normals of its own, so the shape's triangles stop sharing their vertices.
Model& Model::Roughen(Vec3 amount) {
    Mesh faces;
    // `vertex` is a reference into the mesh: the old index is read first and then overwritten with
    // that of the new copy. The old vertices must stay in place until the loop is done.
    for (int corner = 0; int& vertex : std::span(_mesh.triangles).subspan(_shapeIndex)) {
        faces.positions.push_back(_mesh.positions[vertex] + Scatter(_mesh.positions[vertex]) * amount);
        faces.uvs.push_back(_mesh.uvs[vertex]);
        faces.colors.push_back(_mesh.colors[vertex]);
        faces.triangles.push_back(corner);
        vertex = static_cast<int>(_shapeVertex) + corner++;
    }
    faces.RecalculateNormals();

    const auto replaceShape = [this](auto& values, const auto& with) {
        // Cutting off at the mark is sound because the shape being changed is the last one, so
        // nothing of another shape lies behind it.
        values.resize(_shapeVertex);
        values.insert(values.end(), with.begin(), with.end());
    };
    replaceShape(_mesh.positions, faces.positions);
    replaceShape(_mesh.normals, faces.normals);
    replaceShape(_mesh.uvs, faces.uvs);
    replaceShape(_mesh.colors, faces.colors);
    return *this;
}

Model& Model::Repaint(const std::function<Color(Vec3, Vec3, Color)>& painter) {
    for (std::size_t i = _shapeVertex; i < _mesh.colors.size(); ++i) {
        // The painter gets the placed position and normal, and the colour so far. Glow and gloss
        // stay as they were.
        _mesh.colors[i] = painter(_mesh.positions[i], _mesh.normals[i], _mesh.colors[i]);
    }
    return *this;
}

SharedMesh Model::Finish() {
    _mesh.RecalculateBounds();
    return std::make_shared<const Mesh>(std::move(_mesh));
}

int Model::BeginShape() {
    _shapeVertex = _mesh.positions.size();
    _shapeIndex = _mesh.triangles.size();
    return static_cast<int>(_shapeVertex);
}

void Model::AddVertex(Vec3 position, Vec3 normal, const Paint& paint) {
    _mesh.positions.push_back(_place.ToOuter(position));
    // Dividing by the scale keeps a normal upright on a stretched surface: halving y turns (0.71,
    // 0.71, 0) into (0.45, 0.89, 0), as a flattened slope looks further up. No axis of the scale
    // may be 0.
    _mesh.normals.push_back(glm::normalize(_place.rotation * (normal / _place.scale)));
    _mesh.uvs.emplace_back(paint.glow, paint.gloss);
    _mesh.colors.push_back(paint.color);
}

// Wound to agree with its normals, so that no shape has to think about clockwise. One without area is dropped.
void Model::AddTriangle(int a, int b, int c) {
    const Vec3 facing = glm::cross(_mesh.positions[b] - _mesh.positions[a], _mesh.positions[c] - _mesh.positions[a]);
    if (facing == Vec3(0)) return;
    // The sum of the three normals is used because on a bevel each one points elsewhere, and
    // together they show the outer side.
    if (glm::dot(facing, _mesh.normals[a] + _mesh.normals[b] + _mesh.normals[c]) < 0) std::swap(b, c);
    _mesh.triangles.insert(_mesh.triangles.end(), {a, b, c});
}

// The corners go round the quad in either direction. Where two neighbours coincide, as at the tip
// of a lathe, one half has no area and the other remains as the triangle that is wanted.
void Model::AddQuad(int a, int b, int c, int d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

}  // namespace marlowfen
