/*
 * Checks the normals and bounds computed for a small mesh built by hand.
 */
#include "engine/visuals/mesh.h"

#include <gtest/gtest.h>

namespace marlowfen {
namespace {

TEST(MeshTest, AClockwiseTriangleFacesItsViewerAndAnUnusedVertexStaysFinite) {
    Mesh mesh{.positions = {{1, 2, 1}, {1, 2, 3}, {3, 2, 1}, {2, 5, 2}}, .triangles = {0, 1, 2}};
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
    // The fourth vertex belongs to no triangle, so it gets a fallback normal; it still raises the
    // upper bound.
    EXPECT_EQ(mesh.normals, (std::vector{kUp, kUp, kUp, -kForward}));
    EXPECT_EQ(mesh.lower, Vec3(1, 2, 1));
    EXPECT_EQ(mesh.upper, Vec3(3, 5, 3));
}

}  // namespace
}  // namespace marlowfen
