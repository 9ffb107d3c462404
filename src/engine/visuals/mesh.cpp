/*
 * Empties a mesh and derives its normals and bounds from its geometry; call the recalculations
 * after changing positions or triangles.
 */
#include "engine/visuals/mesh.h"

namespace marlowfen {

void Mesh::Clear() {
    positions.clear();
    normals.clear();
    uvs.clear();
    colors.clear();
    triangles.clear();
    lower = upper = Vec3(0);
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), Vec3(0));
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec3 corner = positions[triangles[i]];
        // Left unnormalized, its length is twice the triangle's area, so large triangles weigh
        // more in a shared corner's normal.
        const Vec3 facing = glm::cross(positions[triangles[i + 1]] - corner, positions[triangles[i + 2]] - corner);
        for (std::size_t j = i; j < i + 3; ++j) normals[triangles[j]] += facing;
    }
    for (Vec3& normal : normals) {
        const float length = glm::length(normal);
        // Vertices without a usable triangle would otherwise divide by zero.
        normal = length > 0 ? normal / length : -kForward;
    }
}

void Mesh::RecalculateBounds() {
    lower = upper = positions.empty() ? Vec3(0) : positions.front();
    for (const Vec3& position : positions) {
        lower = glm::min(lower, position);
        upper = glm::max(upper, position);
    }
}

}  // namespace marlowfen
