#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/gpu/placed_meshes.h"
#include "platform/render/gpu/view.h"

namespace holdout {

/// One chunk of a placed mesh: one draw call.
struct ChunkDraw {
    const PlacedMesh* placed;
    std::uint32_t firstIndex;
    std::uint32_t indexCount;
    int queue;
    bool isTranslucent;
    /// A solid that fades: it is drawn after what is seen through, near to far, and its nearer faces hide its
    /// farther ones, so that it shows as one pale body and not as a stack of see-through parts.
    bool isFaded;
    float distance;  ///< Metres from the eye.
};

/// What the camera sees, in the order of drawing: by queue, the solid before the translucent, the solid near
/// to far (so that hidden pixels are not shaded), the translucent far to near and then the faded. Shapes that
/// would cover fewer than `smallestPixels` across are left out.
std::vector<ChunkDraw> chunksSeen(const PlacedMeshes& meshes, const View& view, float smallestPixels);

/// What casts a shadow into the sun's view. Shapes smaller than `smallestTexels` across are left out.
std::vector<ChunkDraw> shadowCasters(const PlacedMeshes& meshes, const View& sun, float smallestTexels);

}  // namespace holdout
