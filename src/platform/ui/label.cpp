/*
 * Lays out a text and its icon in a given room and hands them to the painter. Drawing goes from
 * the label's area through the choice between one line and several to a single routine that places
 * each line. That routine also shrinks whatever is still too wide, so a wrapped line with an
 * overlong word fits as well.
 */
#include "platform/ui/label.h"

#include <charconv>

#include "platform/scene/description.h"
#include "platform/ui/painter.h"
#include "platform/ui/vector_icon.h"

namespace holdout {
namespace {

// In ems.
constexpr float iconHeight = 1.2F;
constexpr float iconGap = 0.35F;
constexpr float shadowDrop = 0.07F;

/// The share of a line's spare room that lies before it.
float leadingShare(Alignment alignment) {
    // With 80 units to spare, a centred line starts 40 units in and a right-aligned one 80.
    return alignment == Alignment::Left ? 0 : (alignment == Alignment::Center ? 0.5F : 1);
}

}  // namespace

void LabelStyle::describe(Description<LabelStyle>& description) {
    description.field("font", &LabelStyle::font)
        .field("size", &LabelStyle::size)
        .field("spacing", &LabelStyle::spacing)
        .field("color", &LabelStyle::color)
        .field("shadow", &LabelStyle::shadow)
        .field("align", &LabelStyle::align)
        .field("wrap", &LabelStyle::wrap);
}

void Label::setNumber(int number) {
    // The longest int, -2147483648, takes 11 characters. No terminator is written, so the view
    // ends at the pointer that to_chars returns.
    std::array<char, 12> digits{};
    setText({digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr});
}

void Label::draw(Painter& painter) const {
    drawContent(painter, area(), color());
}

void Label::drawContent(Painter& painter, const Rect& room, const Color& color) const {
    if (color.a <= 0) return;
    const TextStyle type{style().font, size_.value_or(style().size), style().spacing};
    const bool isTooWide = style().wrap && type.widthOf(text_) > room.size().x;
    // A line break in the text leads to several lines even where the style does not wrap.
    if (!isTooWide && text_.find('\n') == std::string::npos) {
        drawLine(painter, text_, room, type, color, icon_.get());
        return;
    }

    const std::vector<std::string_view> lines = type.wrap(text_, room.size().x);
    // Rows are as tall as the room and overlap, because a line is centred in its row. Three lines
    // of height 24 start 24 units above the middle, which centres the block.
    Rect row = shifted(room, {0, -type.lineHeight() * (static_cast<float>(lines.size()) - 1) / 2});
    for (const std::string_view line : lines) {
        // The icon appears only beside a text on a single line.
        drawLine(painter, line, row, type, color, nullptr);
        row = shifted(row, {0, type.lineHeight()});
    }
}

void Label::drawLine(Painter& painter, std::string_view line, const Rect& room, TextStyle type,
                     const Color& color, const VectorIcon* icon) const {
    const Vec2 iconEms =
        icon != nullptr ? iconHeight * Vec2(fraction(icon->size.x, icon->size.y), 1) : Vec2(0);
    // The gap is left out when the icon stands alone, so that it is aligned by its own width.
    const float indentEms = iconEms.x + (icon != nullptr && !line.empty() ? iconGap : 0);
    const float wanted = indentEms * type.size + type.widthOf(line);
    const float width = glm::min(wanted, room.size().x);
    if (width <= 0) return;
    // A line that wants 250 units in a room of 200 goes from size 20 to 16. The icon and gap are
    // in ems and shrink with it. The division is sound because a width above zero implies that the
    // wanted one is too.
    type.size *= width / wanted;

    const float spare = room.size().x - width;
    const Vec2 start(room.min.x + spare * leadingShare(align_.value_or(style().align)), room.center().y);
    if (icon != nullptr) {
        const Vec2 size = iconEms * type.size;
        painter.icon(*icon, rectAround(start + Vec2(size.x / 2, 0), size), color);
    }
    // Half the height of a capital below the middle, so that capitals look centred.
    const Vec2 baseline = start + Vec2(indentEms * type.size, type.capHeight() / 2);
    painter.text(line, baseline + Vec2(0, shadowDrop * type.size), type, faded(style().shadow, color.a));
    painter.text(line, baseline, type, color);
}

// The fallback is static because a reference to it is returned.
const LabelStyle& Label::style() const {
    static const LabelStyle plain;
    return style_ ? *style_ : plain;
}

void Label::describe(Description<Label>& description) {
    description.extends<Widget>()
        .field("text", &Label::text_)
        .field("icon", &Label::icon_)
        .field("style", &Label::style_)
        .field("color", &Label::color_)
        .field("size", &Label::size_)
        .field("align", &Label::align_);
}

}  // namespace holdout
