#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "platform/core/maths.h"
#include "platform/render/drawing/picture.h"
#include "platform/render/drawing/text.h"

namespace holdout {

struct Mesh;

/// Pictures of letters and models, made as they are asked for and packed in rows into one square image.
class Atlas {
public:
    /// A letter can be placed at this many positions within a pixel.
    static constexpr int shiftSteps = 3;
    /// An opaque white texel, for plain shapes.
    static constexpr Vec2 solidTexel{0.5F};

    /// Where a picture lies, in pixels. It is empty for a space, and for what the image has no room for.
    struct Region {
        Vec2 texel{0};
        Vec2 size{0};
        Vec2 offset{0};  ///< From the picture's origin to the region's top left corner.
    };

    /// Whole rows of the image.
    struct Rows {
        int first = 0;
        std::span<const std::uint32_t> pixels;
    };

    /// `margin` empty texels surround each picture, for an image that will be drawn scaled.
    Atlas(int side, int margin);

    Region letter(Font font, char32_t character, int pixelsPerEm, int shiftStep = 0);
    Region portrait(const Mesh& mesh, const Quat& rotation, int width, int height);
    /// Starts afresh if a picture has found no room. Call it between frames, when no region is in use.
    void recycleIfFull();

    int side() const { return side_; }
    /// The rows that have changed since the last call.
    Rows takeChanges();

private:
    void reset();
    Region add(const Picture& picture);

    int side_;
    int margin_;
    std::vector<std::uint32_t> pixels_;
    std::map<std::array<int, 4>, Region> letters_;
    std::map<std::array<int, 7>, Region> portraits_;
    int rowTop_ = 0;
    int rowBottom_ = 0;
    int rowEnd_ = 0;
    int firstChangedRow_ = 0;
    bool full_ = false;
};

}  // namespace holdout
