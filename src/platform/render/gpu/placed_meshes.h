#pragma once

#include <span>
#include <vector>

#include "platform/render/model/mesh.h"
#include "platform/render/transform.h"

namespace holdout {

class Scenery;
struct Material;

/// A running renderer as one frame draws it.
struct PlacedMesh {
    const Mesh* mesh;
    const Material* material;
    bool castsShadow;
    float opacity;           ///< The renderer's own, on top of the material's.
    std::size_t firstJoint;  ///< Its joints' matrices in world space, joint 0 first.
    Bounds bounds;           ///< In world space, around all of it.
    float scale;             ///< Its largest, by which its shapes look bigger.

    bool isJointed() const { return !mesh->jointNames.empty(); }
};

/// Every running renderer with a model, placed where this frame shows it.
class PlacedMeshes {
public:
    void place(Scenery& scenery);

    std::span<const PlacedMesh> all() const { return meshes_; }
    std::span<const Mat4> jointsOf(const PlacedMesh& placed) const;
    /// Where a chunk of the mesh lies in world space.
    Bounds boundsOf(const PlacedMesh& placed, const Mesh::Chunk& chunk) const;

private:
    Bounds jointedBounds(const Mesh& mesh, std::size_t firstJoint) const;

    std::vector<PlacedMesh> meshes_;
    std::vector<Mat4> joints_;
};

}  // namespace holdout
