#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"

namespace holdout {

struct TextStyle;

/// A text, with an icon before it if wanted. A text too wide for its area wraps or shrinks to fit.
class Label : public Widget {
public:
    const std::string& text() const { return text_; }
    void setText(std::string_view text) {
        if (text != text_) text_ = text;
    }
    /// Shows plain decimal digits, without allocating.
    void setNumber(int number);

    const Color& color() const { return color_; }
    void setColor(const Color& color) { color_ = color; }

    static void describe(Description<Label>& description);

private:
    std::string text_;
    Color color_{1};
};

}  // namespace holdout
