#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/drawing/text.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"

namespace holdout {

enum class Alignment { Left, Center, Right };

constexpr auto namesOf(Alignment /*unused*/) {
    return std::to_array<std::string_view>({"Left", "Center", "Right"});
}

/// The look that many labels share.
struct LabelStyle {
    Font font = Font::Body;
    float size = 20;    ///< The em.
    float spacing = 0;  ///< Between letters, in ems.
    Color color{1};
    Color shadow{0};
    Alignment align = Alignment::Center;
    bool wrap = false;  ///< Breaks a long text into lines, where it would otherwise shrink.

    static void describe(Description<LabelStyle>& description);
};

/// A text, with an icon before it if wanted. A text too wide for its area wraps or shrinks to fit.
class Label : public Widget {
public:
    const std::string& text() const { return text_; }
    void setText(std::string_view text) {
        if (text != text_) text_ = text;
    }
    /// Shows plain decimal digits, without allocating.
    void setNumber(int number);

    Color color() const { return color_.value_or(style().color); }
    void setColor(const Color& color) { color_ = color; }

    void draw(Painter& painter) const override;

    static void describe(Description<Label>& description);

protected:
    Color colorOr(const Color& fallback) const { return color_.value_or(fallback); }
    void drawContent(Painter& painter, const Rect& room, const Color& color) const;

private:
    const LabelStyle& style() const;
    void drawLine(Painter& painter, std::string_view line, const Rect& room, TextStyle type,
                  const Color& color, const VectorIcon* icon) const;

    std::string text_;
    Sprite icon_;
    std::shared_ptr<const LabelStyle> style_;
    std::optional<Color> color_;
    std::optional<float> size_;
    std::optional<Alignment> align_;
};

}  // namespace holdout
