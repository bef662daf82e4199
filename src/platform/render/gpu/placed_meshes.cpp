/*
 * Gathers the renderers worth drawing into one list, with the matrices of all their joints end to
 * end in a shared array. Each placed mesh keeps the index of its first matrix, by which the other
 * methods find its joints and bounds; the next place() replaces it all.
 */
#include "platform/render/gpu/placed_meshes.h"

#include <limits>

#include "platform/render/mesh_renderer.h"
#include "platform/render/model/model.h"
#include "platform/render/scenery.h"

namespace holdout {
namespace {

// Measures the three transformed axes and takes one root at the end: lengths of 1, 2 and 3 give
// squares of 1, 4 and 9, hence 3.
float largestScale(const Mat4& matrix) {
    const Vec3 squares{glm::dot(Vec3{matrix[0]}, Vec3{matrix[0]}), glm::dot(Vec3{matrix[1]}, Vec3{matrix[1]}),
                       glm::dot(Vec3{matrix[2]}, Vec3{matrix[2]})};
    return std::sqrt(std::max({squares.x, squares.y, squares.z}));
}

}  // namespace

void PlacedMeshes::place(Scenery& scenery) {
    meshes_.clear();
    joints_.clear();
    for (MeshRenderer* renderer : scenery.meshes) {
        if (!renderer->model) continue;
        const Mesh& mesh = renderer->model->mesh();
        // A mesh with signs but no triangles stays, because the lettering is drawn from this same
        // list.
        if (mesh.indices.empty() && mesh.signs.empty()) continue;
        const std::size_t firstJoint = joints_.size();
        joints_.push_back(matrixOf(renderer->object().pose()));
        for (const Ref<Object>& joint : renderer->joints()) {
            // A missing joint takes the renderer's own matrix, which keeps the later joints at
            // their right indices.
            joints_.push_back(joint ? matrixOf(joint->pose()) : joints_[firstJoint]);
        }
        // Referred to only after the loop, as adding matrices may move the array.
        const Mat4& own = joints_[firstJoint];
        meshes_.push_back(
            {&mesh, &renderer->material(), renderer->castsShadow, renderer->opacity, firstJoint,
             mesh.jointNames.empty() ? transformed(own, mesh.bounds) : jointedBounds(mesh, firstJoint),
             largestScale(own)});
    }
}

std::span<const Mat4> PlacedMeshes::jointsOf(const PlacedMesh& placed) const {
    // One more than the names, for the renderer's own matrix at joint 0.
    return std::span(joints_).subspan(placed.firstJoint, placed.mesh->jointNames.size() + 1);
}

Bounds PlacedMeshes::boundsOf(const PlacedMesh& placed, const Mesh::Chunk& chunk) const {
    return placed.isJointed() ? placed.bounds : transformed(joints_[placed.firstJoint], chunk.bounds);
}

/// The joints' places, grown by as far as any shape may reach from its joint.
Bounds PlacedMeshes::jointedBounds(const Mesh& mesh, std::size_t firstJoint) const {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};
    float reach = 0;
    for (std::size_t i = firstJoint; i < firstJoint + mesh.jointNames.size() + 1; ++i) {
        const Vec3 place{joints_[i][3]};
        min = glm::min(min, place);
        max = glm::max(max, place);
        reach = std::max(reach, largestScale(joints_[i]));
    }
    // The box's farthest corner from the origin, at the largest scale: a centre of (-1, 0, 0) with
    // extents (2, 4, 0) gives the length of (3, 4, 0), 5, and a scale of 2 makes it 10.
    reach *= glm::length(glm::abs(mesh.bounds.center) + mesh.bounds.extents);
    return {(min + max) / 2.0F, (max - min) / 2.0F + reach};
}

}  // namespace holdout
