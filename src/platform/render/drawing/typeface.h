#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/render/drawing/picture.h"
#include "platform/render/drawing/text.h"

struct stbtt_fontinfo;

namespace holdout {

/// Takes the first character off a UTF-8 text that is not empty.
char32_t takeCharacter(std::string_view& text);

/// A font file's letters. Measures are in ems.
class Typeface {
public:
    /// Read on first use. Throws if the font is not installed.
    static const Typeface& of(Font font);
    ~Typeface();

    float capHeight() const { return capHeight_; }

    /// Calls `visit(character, pen)` for each character of a line, and returns the line's width.
    template <class Visit>
    float layOut(std::string_view line, float spacing, Visit&& visit) const {
        float pen = 0;
        for (char32_t previous = 0; !line.empty();) {
            const char32_t character = takeCharacter(line);
            if (previous != 0) pen += spacing + kerning(previous, character);
            visit(character, pen);
            pen += advance(character);
            previous = character;
        }
        return pen;
    }

    /// A white letter whose origin is the pen. `shift` moves it right by a part of a pixel.
    Picture picture(char32_t character, float pixelsPerEm, float shift) const;

private:
    static constexpr char32_t asciiEnd = 128;

    explicit Typeface(const char* path);
    float advance(char32_t character) const;
    float kerning(char32_t left, char32_t right) const;

    std::vector<char> file_;
    std::unique_ptr<stbtt_fontinfo> font_;
    float emsPerUnit_ = 0;
    float capHeight_ = 0;
    std::array<float, asciiEnd> asciiAdvances_{};
    mutable std::vector<float> asciiKerning_;  ///< Not-a-number until looked up, which is slow.
};

}  // namespace holdout
