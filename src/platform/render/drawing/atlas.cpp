/*
 * Paints each letter or portrait on first request, packs it into a growing image and remembers its
 * region under a key. Rows fill from left to right and stack downwards; takeChanges() hands over
 * what was touched since the last call. A picture without room gets an empty region, which stays
 * remembered until recycleIfFull() clears everything.
 */
#include "platform/render/drawing/atlas.h"

#include <algorithm>
#include <utility>

#include "platform/render/drawing/portrait.h"
#include "platform/render/drawing/typeface.h"
#include "platform/render/model/mesh.h"

namespace holdout {

Atlas::Atlas(int side, int margin) : side_(side), margin_(margin) {
    reset();
}

Atlas::Region Atlas::letter(Font font, char32_t character, int pixelsPerEm, int shiftStep) {
    const auto [entry, isNew] =
        letters_.try_emplace({static_cast<int>(character), pixelsPerEm, shiftStep, static_cast<int>(font)});
    if (isNew) {
        const float shift = static_cast<float>(shiftStep) / shiftSteps;
        entry->second = add(Typeface::of(font).picture(character, static_cast<float>(pixelsPerEm), shift));
    }
    return entry->second;
}

Atlas::Region Atlas::portrait(const Mesh& mesh, const Quat& rotation, int width, int height) {
    // Steps of 1/256 let nearly equal rotations share one portrait: 0.5 and 0.501 both become 128.
    const auto coarse = [](float component) { return saturatingTruncate(component * 256); };
    const auto [entry, isNew] =
        portraits_.try_emplace({mesh.serial, width, height, coarse(rotation.x), coarse(rotation.y),
                                coarse(rotation.z), coarse(rotation.w)});
    if (isNew) entry->second = add(paintPortrait(mesh, rotation, width, height));
    return entry->second;
}

void Atlas::recycleIfFull() {
    if (full_) reset();
}

Atlas::Rows Atlas::takeChanges() {
    // Usually leaves nothing pending, but a picture added later to the open row moves the mark
    // back up to that row's top. The span points into pixels_, so it must be used before the next
    // picture or reset.
    const int first = std::exchange(firstChangedRow_, rowBottom_);
    return {first, std::span(pixels_).subspan(static_cast<std::size_t>(first) * side_)};
}

void Atlas::reset() {
    letters_.clear();
    portraits_.clear();
    pixels_.assign(side_, Picture::clear);
    // The texel for plain shapes. Packing starts at row 1, so no picture covers it.
    pixels_[0] = 0xFFFFFFFF;
    rowTop_ = rowBottom_ = 1;
    rowEnd_ = firstChangedRow_ = 0;
    full_ = false;
}

Atlas::Region Atlas::add(const Picture& picture) {
    if (picture.pixels.empty()) return {};
    const int width = picture.width + 2 * margin_;
    const int height = picture.height + 2 * margin_;
    // With a side of 256 and a row filled to 250, a picture 10 wide starts the next row, below the
    // tallest one so far.
    if (rowEnd_ + width > side_) {
        rowTop_ = rowBottom_;
        rowEnd_ = 0;
    }
    if (width > side_ || rowTop_ + height > side_) {
        full_ = true;
        return {};
    }

    rowBottom_ = std::max(rowBottom_, rowTop_ + height);
    firstChangedRow_ = std::min(firstChangedRow_, rowTop_);
    pixels_.resize(static_cast<std::size_t>(rowBottom_) * side_, Picture::clear);
    for (std::ptrdiff_t y = 0; y < picture.height; ++y) {
        std::copy_n(picture.pixels.begin() + y * picture.width, picture.width,
                    pixels_.begin() + (rowTop_ + margin_ + y) * side_ + rowEnd_ + margin_);
    }
    // The offset moves back by the margin, so the picture itself lands where it would without one.
    const Region region{{rowEnd_, rowTop_}, {width, height}, {picture.left - margin_, picture.top - margin_}};
    rowEnd_ += width;
    return region;
}

}  // namespace holdout
