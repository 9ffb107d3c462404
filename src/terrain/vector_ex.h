#pragma once

#include <clipper.hpp>
#include <cmath>

#include "engine/math.h"

// The terrain keeps its outlines on whole numbers, so that neighbouring blocks meet exactly. The precision and the
// order of the float operations in this folder decide where points land: rearranging them changes the carved outlines.
namespace marlowfen {

using FixedLength = ClipperLib::cInt;
using FixedPoint = ClipperLib::IntPoint;
/// A ring of points; the first is not repeated at the end.
using Polygon = ClipperLib::Path;
using PolygonList = ClipperLib::Paths;

namespace VectorEx {

/// Fixed-point units in one world unit.
inline constexpr float float2int64 = 100000;
inline constexpr float kDegreesPerRadian = 57.29578f;
inline constexpr float kRadiansPerDegree = 0.017453292f;

/// Truncates towards zero. A length too great for Clipper is cut short, and NaN gives 0.
FixedLength ToFixedLength(float worldUnits);

inline FixedPoint ToVector2i(Vec2 p) {
    return {ToFixedLength(p.x), ToFixedLength(p.y)};
}

inline Vec2 ToVector2f(FixedPoint p) {
    return Vec2(p.X, p.Y) / float2int64;
}

inline Vec3 ToVector3f(Vec2 p) {
    return {p, 0};
}

inline Vec3 ToVector3f(FixedPoint p) {
    return ToVector3f(ToVector2f(p));
}

/// Positive when `b` lies counter-clockwise of `a`.
inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// `a` turned a quarter counter-clockwise and scaled by `s`.
inline Vec2 Cross(Vec2 a, float s) {
    return {-s * a.y, s * a.x};
}

/// The endless line a x + b y + c = 0 through two points, with (a, b) of length 1. If the points coincide, every
/// distance from it is NaN.
struct Line {
    float a = 0;
    float b = 0;
    float c = 0;
    /// From `p1` towards `p2`, in degrees; 0 for a line through fixed points.
    float angle = 0;

    Line() = default;
    Line(FixedPoint p1, FixedPoint p2);
    Line(Vec2 p1, Vec2 p2);

    float GetDistance(Vec2 p) const { return std::abs(a * p.x + b * p.y + c); }
    /// In fixed-point units.
    float GetDistance(FixedPoint p) const { return GetDistance(Vec2(p.X, p.Y)); }

private:
    void PassThrough(Vec2 point, Vec2 direction, float squaredLength);
};

}  // namespace VectorEx
}  // namespace marlowfen
