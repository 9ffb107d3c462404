#pragma once

#include <span>
#include <vector>

#include "engine/math.h"

// Ear clipping in the x-y plane, with y up.
namespace marlowfen::Triangulate {

/// Three points on a line count as clockwise.
bool TriangleIsClockwise(Vec2 a, Vec2 b, Vec2 c);
/// A point on an edge or a corner is not contained.
bool TriangleContainsPoint(Vec2 a, Vec2 b, Vec2 c, Vec2 p);

/// Appends the index triples that fill the clockwise polygon from `vertices[begin]` to `vertices[end - 1]`. Three
/// points always give their triangle. It knows nothing of holes, and leaves a gap where it finds no more ears.
void Execute(std::span<const Vec3> vertices, int begin, int end, std::vector<int>& triangles);

}  // namespace marlowfen::Triangulate
