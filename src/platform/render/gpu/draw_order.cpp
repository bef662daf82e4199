#include "platform/render/gpu/draw_order.h"

#include <algorithm>
#include <tuple>

#include "platform/render/material.h"

namespace holdout {
namespace {

/// Metres. A chunk that lies no higher than this in its mesh is a floor, under which nothing needs a shadow.
constexpr float floorHeight = 0.2F;

/// How small, in the mesh's metres, a shape may be at that distance and still be drawn.
float smallestSize(const View& view, const PlacedMesh& placed, float distance, float smallestPixels) {
    const float metresPerPixel = (view.hasPerspective ? distance : 1) / view.focalLength;
    return smallestPixels * metresPerPixel / std::max(placed.scale, 1e-6F);
}

/// Glass and tinted materials; a renderer's own fade does not count, since its shadow stays.
bool isTranslucent(const PlacedMesh& placed, const Mesh::Chunk& chunk) {
    return chunk.isTranslucent || placed.material->tint.a < 1;
}

bool isFaded(const PlacedMesh& placed, const Mesh::Chunk& chunk) {
    return placed.opacity < 1 && !isTranslucent(placed, chunk);
}

bool isFloor(const PlacedMesh& placed, const Mesh::Chunk& chunk) {
    return !placed.isJointed() && chunk.bounds.center.y + chunk.bounds.extents.y <= floorHeight;
}

template <class Keep>
std::vector<ChunkDraw> chunksInView(const PlacedMeshes& meshes, const View& view, float smallest, Keep keep) {
    std::vector<ChunkDraw> draws;
    const Frustum frustum = view.frustum();
    for (const PlacedMesh& placed : meshes.all()) {
        if (!keep(placed, nullptr) || !frustum.overlaps(placed.bounds)) continue;
        for (const Mesh::Chunk& chunk : placed.mesh->chunks) {
            if (!keep(placed, &chunk)) continue;
            const Bounds bounds = meshes.boundsOf(placed, chunk);
            if (placed.mesh->chunks.size() > 1 && !frustum.overlaps(bounds)) continue;
            const float distance = view.distanceTo(bounds);
            const std::uint32_t count =
                chunk.indexCountDownTo(smallestSize(view, placed, distance, smallest));
            if (count == 0) continue;
            const bool faded = isFaded(placed, chunk);
            const bool translucent = faded || isTranslucent(placed, chunk);
            const int queue = placed.material->renderQueue;
            draws.push_back({&placed, chunk.firstIndex, count,
                             translucent ? std::max(queue, Material::translucentQueue) : queue, translucent,
                             faded, distance});
        }
    }
    return draws;
}

}  // namespace

std::vector<ChunkDraw> chunksSeen(const PlacedMeshes& meshes, const View& view, float smallestPixels) {
    std::vector<ChunkDraw> draws =
        chunksInView(meshes, view, smallestPixels,
                     [](const PlacedMesh& placed, const Mesh::Chunk*) { return placed.opacity > 0; });
    // A whole renderer's chunks stay together where they can, so that its joints are set once.
    for (ChunkDraw& draw : draws) {
        if (!draw.isTranslucent) draw.distance = view.distanceTo(draw.placed->bounds);
    }
    std::ranges::stable_sort(draws, {}, [](const ChunkDraw& draw) {
        const bool farToNear = draw.isTranslucent && !draw.isFaded;
        return std::tuple(draw.queue, draw.isTranslucent, draw.isFaded,
                          farToNear ? -draw.distance : draw.distance, draw.placed);
    });
    return draws;
}

std::vector<ChunkDraw> shadowCasters(const PlacedMeshes& meshes, const View& sun, float smallestTexels) {
    return chunksInView(meshes, sun, smallestTexels, [](const PlacedMesh& placed, const Mesh::Chunk* chunk) {
        if (chunk == nullptr) return placed.castsShadow && !placed.material->isMask;
        return !isTranslucent(placed, *chunk) && !isFloor(placed, *chunk);
    });
}

}  // namespace holdout
