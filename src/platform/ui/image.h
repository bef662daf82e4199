#pragma once

#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"

namespace holdout {

/// A sprite, or without one a plain plate.
class Image : public Widget {
public:
    const Sprite& sprite() const { return sprite_; }
    void setSprite(const Sprite& sprite) { sprite_ = sprite; }

    const Color& color() const { return color_; }
    void setColor(const Color& color) { color_ = color; }

    /// The share of a plate that is drawn, from the left: 0..1.
    float fill() const { return fill_; }
    void setFill(float fill) { fill_ = clamp01(fill); }

    static void describe(Description<Image>& description);

private:
    Sprite sprite_;
    Color color_{1};
    float fill_ = 1;
};

}  // namespace holdout
