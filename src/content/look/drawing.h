#pragma once

#include <vector>

#include "engine/visuals/image.h"

namespace marlowfen {

/// A closed line around the origin, running clockwise.
using Outline = std::vector<Vec2>;

Outline RoundedRectangle(Vec2 size, float radius);
Outline Circle(float radius);
Outline Star(float radius);
/// Rounds off the corners of a clockwise polygon; a repeated corner stays sharp.
Outline Smoothed(Outline corners);

/// Paints flat shapes, each over the last, into one sprite.
class Drawing {
public:
    /// Places the shapes that follow.
    Drawing& At(Vec2 position, float degrees = 0, float scale = 1);

    Drawing& Fill(const Outline& outline, Color color) { return Fill(outline, color, color); }
    Drawing& Fill(const Outline& outline, Color top, Color bottom);
    /// A line around the outside of `outline`.
    Drawing& Stroke(const Outline& outline, float width, Color color);
    /// Another sprite as it is.
    Drawing& Add(const Mesh& sprite);
    /// Turns all that is painted so far grey.
    Drawing& Fade();

    Sprite Finish();

private:
    void AddVertex(Vec2 point, Color color);

    Mesh _mesh;
    Pose _place;
};

}  // namespace marlowfen
