#pragma once

#include <memory>
#include <vector>

#include "engine/physics/colliders.h"
#include "engine/visuals/mesh_renderer.h"
#include "terrain/block_simplification.h"

namespace marlowfen {

/// What is left of one square of the terrain: its outlines, their mesh, and an edge collider for each exposed chain.
/// The mesh is a front cap at z = 0, followed by a quad reaching back from each exposed segment.
class DestructibleBlock : public Component {
public:
    /// Outer outlines run counter-clockwise, holes clockwise.
    const PolygonList& Polygons() const { return _polygons; }

    void SetMaterial(std::shared_ptr<Material> material);

    /// Takes new outlines, thins them as `BlockSimplification` is set to, and rebuilds mesh and colliders. The texture
    /// spans the terrain's `width` and `height`.
    void UpdateGeometryWithMoreVertices(const PolygonList& inPolygons, float width, float height, float depth);

private:
    void OnCreate() override;

    void UpdateColliders(const std::vector<EdgeChain>& edgesList);

    PolygonList _polygons;
    std::vector<Ref<EdgeCollider>> _colliders;
    std::shared_ptr<Mesh> _mesh;
    Ref<MeshRenderer> _meshRenderer;
};

}  // namespace marlowfen
