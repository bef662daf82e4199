/*
 * Checks the context, makes the two passes, and draws the scene and then the interface with them.
 * The size of the last draw is kept, so that capture() reads back the same area.
 */
#include "platform/render/gpu/renderer.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "platform/render/gpu/interface_pass.h"
#include "platform/render/gpu/scene_pass.h"

namespace holdout {
namespace {

void requireVersion3() {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // A null version becomes a text that fails the check below and still reads well in the
    // message.
    const std::string_view text = version != nullptr ? version : "no OpenGL ES";
    if (!text.starts_with("OpenGL ES 3")) {
        throw std::runtime_error(fmt::format(
            "the renderer needs OpenGL ES 3.0 and the context offers {}; install the Mesa drivers "
            "(libgl1-mesa-dri, libegl1)",
            text));
    }
}

void requireNoError(std::string_view stage) {
    const GLenum error = glGetError();
    if (error == GL_NO_ERROR) return;
    // Several errors may be waiting; the first is reported and the rest are cleared.
    while (glGetError() != GL_NO_ERROR) {
    }
    throw std::runtime_error(fmt::format("OpenGL ES reported error 0x{:04X} while {}", error, stage));
}

}  // namespace

struct Renderer::Passes {
    ScenePass scene;
    InterfacePass interface;
};

Renderer::Renderer() {
    requireVersion3();
    // The passes call the library as they are made, so the version has to be checked first.
    passes_ = std::make_unique<Passes>();
    requireNoError("the renderer made its shaders, buffers and textures");
}

// Defined here because deleting the passes needs their complete type.
Renderer::~Renderer() = default;

void Renderer::draw(Scene& scene, DrawList& interface, IVec2 pixels) {
    // At least one pixel each way, so that no later step meets an empty surface or divides by a
    // zero size.
    size_ = glm::max(pixels, IVec2{1});
    // The scene clears the surface, so the interface has to come second.
    passes_->scene.draw(scene, size_);
    passes_->interface.draw(interface, size_);
}

Picture Renderer::capture() const {
    Picture picture{0, 0, size_.x, size_.y};
    std::vector<std::uint32_t> rows(static_cast<std::size_t>(size_.x) * size_.y);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // The surface's first row is its bottom one.
    picture.pixels.reserve(rows.size());
    for (int y = size_.y - 1; y >= 0; --y) {
        const auto row = rows.begin() + static_cast<std::ptrdiff_t>(y) * size_.x;
        // On a little-endian machine the top byte is alpha, which blending may have left below
        // full.
        std::transform(row, row + size_.x, std::back_inserter(picture.pixels),
                       [](std::uint32_t pixel) { return pixel | 0xFF000000U; });
    }
    return picture;
}

}  // namespace holdout
