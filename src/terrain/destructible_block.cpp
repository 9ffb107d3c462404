/*
 * Rebuilds a block from a list of outlines. Each is thinned first, and the result feeds both the
 * front caps and, through its exposed chains, the side faces and edge colliders. The thinned
 * outlines are kept, and the terrain makes its next cut from them.
 */
#include "terrain/destructible_block.h"

#include "engine/scene/scene_object.h"
#include "terrain/triangulate.h"

namespace marlowfen {
namespace {

int VertexCount(const Mesh& mesh) {
    return static_cast<int>(mesh.positions.size());
}

void AddFrontCap(Mesh& mesh, const Polygon& outline, Vec2 terrainSize) {
    const int begin = VertexCount(mesh);
    // Outlines run counter-clockwise, and front faces clockwise.
    for (std::size_t i = outline.size(); i > 0; --i) {
        mesh.positions.push_back(VectorEx::ToVector3f(outline[i - 1]));
        // Dividing by the size of the whole terrain lets the texture run on across blocks: on a
        // wall of 8 by 4, the point (2, 1) gets (0.25, 0.25).
        mesh.uvs.push_back(Vec2(mesh.positions.back()) / terrainSize);
    }
    Triangulate::Execute(mesh.positions, begin, VertexCount(mesh), mesh.triangles);
}

// Each quad has vertices of its own, so that it is shaded flat.
void AddSideFaces(Mesh& mesh, const EdgeChain& chain, float depth) {
    for (std::size_t i = 1; i < chain.size(); ++i) {
        const Vec2 a = chain[i - 1];
        const Vec2 b = chain[i];
        const int v = VertexCount(mesh);
        mesh.positions.insert(mesh.positions.end(), {Vec3(a, 0), Vec3(a, depth), Vec3(b, 0), Vec3(b, depth)});
        // The four vertices are a front, a back, b front and b back, so both triangles share the
        // edge from b's front to a's back.
        mesh.triangles.insert(mesh.triangles.end(), {v, v + 2, v + 1, v + 2, v + 3, v + 1});
    }
    // Pads only the new side vertices, as the caps have already added theirs.
    mesh.uvs.resize(mesh.positions.size(), Vec2(0));
}

}  // namespace

void DestructibleBlock::OnCreate() {
    _mesh = std::make_shared<Mesh>();
    _meshRenderer = Object().Add<MeshRenderer>();
    // The renderer shares this mesh, so a rebuild refills it in place and has no need to hand over
    // another.
    _meshRenderer->mesh = _mesh;
}

void DestructibleBlock::SetMaterial(std::shared_ptr<Material> material) {
    _meshRenderer->material = std::move(material);
}

void DestructibleBlock::UpdateGeometryWithMoreVertices(const PolygonList& inPolygons, float width, float height,
                                                       float depth) {
    std::vector<EdgeChain> chains;
    // `inPolygons` must not be the block's own list, which is emptied before the loop reads them.
    _polygons.clear();
    for (const Polygon& outline : inPolygons) {
        Polygon kept = BlockSimplification::Execute(outline, chains);
        if (!kept.empty()) _polygons.push_back(std::move(kept));
    }

    _mesh->Clear();
    for (const Polygon& outline : _polygons) AddFrontCap(*_mesh, outline, {width, height});
    for (const EdgeChain& chain : chains) AddSideFaces(*_mesh, chain, depth);
    _mesh->RecalculateNormals();
    _mesh->RecalculateBounds();

    UpdateColliders(chains);
}

// Reuses the colliders it has, and adds or destroys only the difference. With no chains left, none
// remain.
void DestructibleBlock::UpdateColliders(const std::vector<EdgeChain>& edgesList) {
    while (_colliders.size() < edgesList.size()) _colliders.emplace_back(Object().Add<EdgeCollider>());
    while (_colliders.size() > edgesList.size()) {
        _colliders.back()->Destroy();
        _colliders.pop_back();
    }
    for (std::size_t i = 0; i < edgesList.size(); ++i) _colliders[i]->points = edgesList[i];
}

}  // namespace marlowfen
