#pragma once

#include <unordered_map>

#include "platform/render/gpu/gl_name.h"

namespace holdout {

struct Mesh;

/// The meshes that are in the GPU's memory, by serial: each is uploaded once, on the first frame that draws
/// it, and let go once it has not been drawn for a while.
class MeshCache {
public:
    /// Binds the mesh's vertex array, uploading it first if it is new.
    void bind(const Mesh& mesh);
    /// Lets go of the meshes that no recent frame has drawn.
    void endFrame();

private:
    struct Entry {
        GlName vertexArray{GlKind::VertexArray};
        GlName vertices{GlKind::Buffer};
        GlName indices{GlKind::Buffer};
        int lastFrame = 0;
    };

    static void upload(const Mesh& mesh, const Entry& entry);

    std::unordered_map<int, Entry> entries_;
    int frame_ = 0;
};

}  // namespace holdout
