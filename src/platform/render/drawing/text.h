#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace holdout {

enum class Font { Body, Bold, Heading };

constexpr auto namesOf(Font /*font*/) {
    return std::to_array<std::string_view>({"Body", "Bold", "Heading"});
}

/// A font at a size. Measures scale exactly with the size, so a layout made in one unit holds in another.
/// Texts are UTF-8.
struct TextStyle {
    Font font = Font::Body;
    float size = 16;    ///< The em.
    float spacing = 0;  ///< Added between letters, in ems.

    /// From the baseline to the top of a capital: centre this to centre a line.
    float capHeight() const;
    float lineHeight() const { return size * 1.25F; }
    float widthOf(std::string_view line) const;
    /// Breaks at newlines, and at spaces to keep within `width`. The lines are views of `text`.
    std::vector<std::string_view> wrap(std::string_view text, float width) const;
};

}  // namespace holdout
