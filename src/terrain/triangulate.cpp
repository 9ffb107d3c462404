#include "terrain/triangulate.h"

#include "terrain/vector_ex.h"

namespace marlowfen::Triangulate {

bool TriangleIsClockwise(Vec2 a, Vec2 b, Vec2 c) {
    return VectorEx::Cross(b - a, c - a) <= 0;
}

bool TriangleContainsPoint(Vec2 a, Vec2 b, Vec2 c, Vec2 p) {
    const float ab = VectorEx::Cross(b - a, p - a);
    const float bc = VectorEx::Cross(c - b, p - b);
    const float ca = VectorEx::Cross(a - c, p - c);
    return (ab > 0 && bc > 0 && ca > 0) || (ab < 0 && bc < 0 && ca < 0);
}

void Execute(std::span<const Vec3> vertices, int begin, int end, std::vector<int>& triangles) {
    const int count = end - begin;
    if (count < 3) return;

    // The corners that are left form a ring; clipping an ear links its neighbours to each other.
    std::vector<int> links(count);
    const auto next = [&](int corner) -> int& { return links[corner - begin]; };
    for (int corner = begin; corner < end; ++corner) next(corner) = corner + 1 < end ? corner + 1 : begin;

    const auto isEar = [&](int a, int b, int c) {
        if (!TriangleIsClockwise(vertices[a], vertices[b], vertices[c])) return false;
        for (int other = next(c); other != a; other = next(other)) {
            if (TriangleContainsPoint(vertices[a], vertices[b], vertices[c], vertices[other])) return false;
        }
        return true;
    };

    int a = begin;
    // A hole or a tangled outline runs out of ears, so the search has to give up at some point.
    for (int tries = 3 * count + 1; tries > 0; --tries) {
        const int b = next(a);
        const int c = next(b);
        if (count == 3 || isEar(a, b, c)) {
            triangles.insert(triangles.end(), {a, b, c});
            if (next(c) == a) return;
            next(a) = c;
        } else {
            a = b;
        }
    }
}

}  // namespace marlowfen::Triangulate
