/*
 * Reads font files through stb_truetype and answers in ems, so that one loaded face serves every
 * size. Advances of ASCII characters are looked up when the face is built and their kerning on
 * first use, while letters are painted afresh on each call.
 */
#include "platform/render/drawing/typeface.h"

#include <fmt/core.h>
#include <stb_truetype.h>

#include <bit>
#include <cmath>
#include <fstream>
#include <limits>
#include <stdexcept>

namespace holdout {
namespace {

// Opens at the end so that the position tells the size. A file that cannot be opened gives an
// empty result, which the constructor turns into an error.
std::vector<char> readFile(const char* path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    std::vector<char> bytes(file ? static_cast<std::size_t>(file.tellg()) : 0);
    file.seekg(0).read(bytes.data(), std::ssize(bytes));
    return bytes;
}

}  // namespace

char32_t takeCharacter(std::string_view& text) {
    const auto take = [&] {
        const auto byte = static_cast<unsigned char>(text.front());
        text.remove_prefix(1);
        return byte;
    };
    const unsigned char lead = take();
    const int length = std::countl_one(lead);
    // The count of leading ones is the length in bytes, or 0 for ASCII. For the bytes C3 A9 it is
    // 2: the lead keeps 3, the next byte adds 0x29, and the result is 0xE9.
    char32_t character = lead & (0x7FU >> length);
    for (int i = 1; i < length && !text.empty(); ++i) character = character << 6 | (take() & 0x3FU);
    return character;
}

// The first call loads all three faces, whichever is asked for, so one missing file makes it throw
// for the others too.
const Typeface& Typeface::of(Font font) {
    static const Typeface body(HOLDOUT_BODY_FONT);
    static const Typeface bold(HOLDOUT_BOLD_FONT);
    static const Typeface heading(HOLDOUT_HEADING_FONT);
    return font == Font::Body ? body : (font == Font::Bold ? bold : heading);
}

Typeface::Typeface(const char* path)
    : file_(readFile(path)),
      font_(std::make_unique<stbtt_fontinfo>()),
      asciiKerning_(std::size_t{asciiEnd} * asciiEnd, std::numeric_limits<float>::quiet_NaN()) {
    if (file_.empty() ||
        stbtt_InitFont(font_.get(), reinterpret_cast<unsigned char*>(file_.data()), 0) == 0) {
        throw std::runtime_error(fmt::format("cannot read the font {}: run ./play to install it", path));
    }
    // The scale for an em of one pixel is also the number of ems in a font unit.
    emsPerUnit_ = stbtt_ScaleForMappingEmToPixels(font_.get(), 1);

    std::array<int, 4> box{};
    stbtt_GetCodepointBox(font_.get(), 'H', &box[0], &box[1], &box[2], &box[3]);
    capHeight_ = static_cast<float>(box[3]) * emsPerUnit_;
    // Not-a-number makes advance() ask the font instead of returning the entry that is about to be
    // filled.
    asciiAdvances_.fill(std::numeric_limits<float>::quiet_NaN());
    for (char32_t character = 0; character < asciiEnd; ++character)
        asciiAdvances_[character] = advance(character);
}

// Defined here because deleting the font info needs its full type, which the header only declares.
Typeface::~Typeface() = default;

float Typeface::advance(char32_t character) const {
    if (character < asciiEnd && !std::isnan(asciiAdvances_[character])) return asciiAdvances_[character];
    int units = 0;
    stbtt_GetCodepointHMetrics(font_.get(), static_cast<int>(character), &units, nullptr);
    return static_cast<float>(units) * emsPerUnit_;
}

float Typeface::kerning(char32_t left, char32_t right) const {
    if (left >= asciiEnd || right >= asciiEnd) return 0;
    // One row of 128 for each left character: 'A' before 'V' is entry 65 * 128 + 86 = 8406.
    float& kerning = asciiKerning_[left * asciiEnd + right];
    if (std::isnan(kerning)) {
        const int units =
            stbtt_GetCodepointKernAdvance(font_.get(), static_cast<int>(left), static_cast<int>(right));
        kerning = static_cast<float>(units) * emsPerUnit_;
    }
    return kerning;
}

Picture Typeface::picture(char32_t character, float pixelsPerEm, float shift) const {
    const float scale = emsPerUnit_ * pixelsPerEm;
    const int glyph = stbtt_FindGlyphIndex(font_.get(), static_cast<int>(character));
    Picture picture;
    int right = 0;
    int bottom = 0;
    // The box is in whole pixels with y downward from the baseline, so `top` is negative for a
    // letter that rises above it.
    stbtt_GetGlyphBitmapBoxSubpixel(font_.get(), glyph, scale, scale, shift, 0, &picture.left, &picture.top,
                                    &right, &bottom);
    picture.width = right - picture.left;
    picture.height = bottom - picture.top;
    std::vector<unsigned char> coverage(static_cast<std::size_t>(picture.width) * picture.height);
    stbtt_MakeGlyphBitmapSubpixel(font_.get(), coverage.data(), picture.width, picture.height, picture.width,
                                  scale, scale, shift, 0, glyph);
    // Coverage 128 becomes 0x80FFFFFF. The wider loop variable keeps the shift by 24 within an
    // unsigned type.
    for (std::uint32_t opacity : coverage) picture.pixels.push_back(opacity << 24 | Picture::clear);
    return picture;
}

}  // namespace holdout
