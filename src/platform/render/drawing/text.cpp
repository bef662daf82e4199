/*
 * Measures lines by laying them out in ems and multiplying by the size, and wraps text by cutting
 * one line at a time off its front.
 */
#include "platform/render/drawing/text.h"

#include <algorithm>

#include "platform/render/drawing/typeface.h"

namespace holdout {
namespace {

/// How much of a paragraph goes on its first line: as many words as fit, and at least one.
std::size_t firstLineLength(const TextStyle& style, std::string_view paragraph, float width) {
    if (style.widthOf(paragraph) <= width) return paragraph.size();
    const auto wordEnd = [&](std::size_t from) {
        return std::min(paragraph.find(' ', from), paragraph.size());
    };
    // The search starts at 1 so that a leading space cannot yield an empty line. For "one two
    // three" with room for "one two", the length goes from 3 to 7 and stops, as 13 is too wide.
    std::size_t length = wordEnd(1);
    while (length < paragraph.size() && style.widthOf(paragraph.substr(0, wordEnd(length + 1))) <= width) {
        length = wordEnd(length + 1);
    }
    return length;
}

}  // namespace

float TextStyle::capHeight() const {
    return Typeface::of(font).capHeight() * size;
}

float TextStyle::widthOf(std::string_view line) const {
    return Typeface::of(font).layOut(line, spacing, [](char32_t, float) {}) * size;
}

std::vector<std::string_view> TextStyle::wrap(std::string_view text, float width) const {
    std::vector<std::string_view> lines;
    while (true) {
        const std::size_t length = firstLineLength(*this, text.substr(0, text.find('\n')), width);
        lines.push_back(text.substr(0, length));
        if (length == text.size()) return lines;
        // Drops the newline or space at the break. A text that ends in a newline therefore yields
        // a last, empty line.
        text.remove_prefix(length + 1);
    }
}

}  // namespace holdout
