/*
 * Checks that a picture is complete before writing it as a PNG, and reports a bad picture and a
 * failed write with the same exception.
 */
#include <fmt/core.h>
#include <stb_image_write.h>

#include <stdexcept>

#include "platform/render/gpu/renderer.h"

namespace holdout {

void savePng(const Picture& picture, const std::filesystem::path& file) {
    constexpr int channels = 4;
    // The writer gets a bare pointer and reads width times height pixels from it, so a 2 by 3
    // picture must hold exactly 6.
    const bool isWhole = picture.width > 0 && picture.height > 0 &&
                         picture.pixels.size() == static_cast<std::size_t>(picture.width) * picture.height;
    if (!isWhole || stbi_write_png(file.c_str(), picture.width, picture.height, channels,
                                   picture.pixels.data(), picture.width * channels) == 0) {
        throw std::runtime_error(
            fmt::format("cannot write the picture to {}: check that its folder exists and can be written",
                        file.string()));
    }
}

}  // namespace holdout
