#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/core/maths.h"
#include "platform/render/drawing/text.h"

namespace holdout {

/// Pictures of letters, made as they are asked for and packed in rows into one square image of coverage.
class GlyphAtlas {
public:
    /// A letter can be placed at this many positions within a pixel.
    static constexpr int shiftSteps = 3;
    /// A fully covered texel, for shapes that are not letters.
    static constexpr Vec2 solidTexel{0.5F};

    /// In pixels; empty for a space.
    struct Glyph {
        Vec2 texel{0};
        Vec2 size{0};
        Vec2 offset{0};  ///< From the pen to the top left corner.
    };

    /// `margin` empty texels surround each letter, for an image that will be drawn scaled.
    GlyphAtlas(int side, int margin);

    /// Empty if the image has no room left.
    Glyph glyph(Font font, char32_t character, int pixelsPerEm, int shiftStep = 0);
    /// Starts afresh if a letter has found no room. Call it between frames, when no glyph is in use.
    void recycleIfFull();

    int side() const { return side_; }
    /// The rows of the image that are in use.
    std::span<const std::uint8_t> pixels() const { return pixels_; }
    /// Changes whenever the image does.
    std::uint32_t revision() const { return revision_; }

private:
    void reset();
    Glyph add(Font font, char32_t character, int pixelsPerEm, int shiftStep);

    int side_;
    int margin_;
    std::vector<std::uint8_t> pixels_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    int rowTop_ = 0;
    int rowBottom_ = 0;
    int rowEnd_ = 0;
    bool full_ = false;
    std::uint32_t revision_ = 0;
};

}  // namespace holdout
