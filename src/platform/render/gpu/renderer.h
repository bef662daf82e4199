#pragma once

#include <filesystem>
#include <memory>

#include "platform/core/maths.h"
#include "platform/render/drawing/picture.h"

namespace holdout {

class DrawList;
class Scene;

/// Puts a scene and its interface on the current surface. Everything it draws is read from them: it keeps
/// only what the GPU needs, such as meshes already uploaded and the atlas's texture.
class Renderer {
public:
    /// Compiles the shaders and makes the buffers and textures. Needs a current OpenGL ES 3 context, and
    /// throws `std::runtime_error` if something cannot be made.
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Draws the scene through its camera (or only a clear background when no camera runs), then the
    /// interface over it, into the current surface of `pixels` size. Give it the same draw list every frame,
    /// whose atlas it keeps.
    void draw(Scene& scene, DrawList& interface, IVec2 pixels);
    /// What was last drawn, top row first, opaque. Take it before the surface is presented.
    Picture capture() const;

private:
    struct Passes;

    std::unique_ptr<Passes> passes_;
    IVec2 size_{0};
};

/// Writes a picture as a PNG file. Throws `std::runtime_error` naming the file on failure.
void savePng(const Picture& picture, const std::filesystem::path& file);

}  // namespace holdout
