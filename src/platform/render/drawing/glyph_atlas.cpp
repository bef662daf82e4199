/*
 * Hands out letters from a cache and packs each new one into a row of a single image, opening a
 * row below when the current one has no width left. A letter that finds no room only raises a
 * flag. The image is emptied later, by recycleIfFull, so glyphs handed out earlier keep their
 * texels until then.
 */
#include "platform/render/drawing/glyph_atlas.h"

#include <algorithm>

#include "platform/render/drawing/typeface.h"

namespace holdout {

GlyphAtlas::GlyphAtlas(int side, int margin) : side_(side), margin_(margin) {
    reset();
}

GlyphAtlas::Glyph GlyphAtlas::glyph(Font font, char32_t character, int pixelsPerEm, int shiftStep) {
    // Size 16, Bold and shift step 2 give 0x1012; the character fills the low half of the final
    // key.
    const auto variant = static_cast<std::uint64_t>(pixelsPerEm) << 8 | static_cast<unsigned>(font) << 4 | static_cast<unsigned>(shiftStep);
    // An empty result is kept too, so a letter that found no room stays empty until the reset.
    const auto [entry, isNew] = glyphs_.try_emplace(variant << 32 | character);
    if (isNew) entry->second = add(font, character, pixelsPerEm, shiftStep);
    return entry->second;
}

void GlyphAtlas::recycleIfFull() {
    if (full_) reset();
}

void GlyphAtlas::reset() {
    glyphs_.clear();
    pixels_.assign(side_, 0);
    // The solid texel lies here, so letters start in row 1.
    pixels_[0] = 0xFF;
    rowTop_ = rowBottom_ = 1;
    rowEnd_ = 0;
    full_ = false;
    ++revision_;
}

GlyphAtlas::Glyph GlyphAtlas::add(Font font, char32_t character, int pixelsPerEm, int shiftStep) {
    const Typeface::Picture picture = Typeface::of(font).picture(character, static_cast<float>(pixelsPerEm),
                                                                 static_cast<float>(shiftStep) / shiftSteps);
    if (picture.coverage.empty()) return {};
    const int width = picture.width + 2 * margin_;
    const int height = picture.height + 2 * margin_;
    if (rowEnd_ + width > side_) {
        rowTop_ = rowBottom_;
        rowEnd_ = 0;
    }
    if (width > side_ || rowTop_ + height > side_) {
        full_ = true;
        return {};
    }

    rowBottom_ = std::max(rowBottom_, rowTop_ + height);
    // Rows have a fixed width, so growing downward leaves earlier letters in place.
    pixels_.resize(static_cast<std::size_t>(rowBottom_) * side_);
    for (std::ptrdiff_t y = 0; y < picture.height; ++y) {
        std::copy_n(picture.coverage.begin() + y * picture.width, picture.width,
                    pixels_.begin() + (rowTop_ + margin_ + y) * side_ + rowEnd_ + margin_);
    }
    const Glyph glyph{{rowEnd_, rowTop_}, {width, height}, {picture.left - margin_, picture.top - margin_}};
    rowEnd_ += width;
    ++revision_;
    return glyph;
}

}  // namespace holdout
