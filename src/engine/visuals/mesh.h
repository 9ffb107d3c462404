#pragma once

#include <vector>

#include "engine/math.h"

namespace marlowfen {

/// Triangles as plain data. `normals` and `uvs` have one entry for each position; `colors` too, or none for white.
struct Mesh {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    /// Three indices each, clockwise seen from the front.
    std::vector<int> triangles;
    /// The corners of the box around the positions, as of the last `RecalculateBounds`.
    Vec3 lower{0};
    Vec3 upper{0};

    /// Empties it, but keeps the storage for the next rebuild.
    void Clear();
    /// Each vertex gets the mean direction of the triangles that use it.
    void RecalculateNormals();
    void RecalculateBounds();
};

}  // namespace marlowfen
