#pragma once

#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"

namespace holdout {

/// The shape that many plates share.
struct PlateStyle {
    float radius = 0;
    float border = 0;
    Color borderColor{1};
    float shadow = 0;       ///< How far it spreads.
    bool sideways = false;  ///< A gradient runs to the right, not downward.
    bool vignette = false;  ///< Clear in the middle, coloured at the edges.

    static void describe(Description<PlateStyle>& description);
};

/// A sprite, or without one a plate.
class Image : public Widget {
public:
    const Sprite& sprite() const { return sprite_; }
    void setSprite(const Sprite& sprite) { sprite_ = sprite; }

    const Color& color() const { return color_; }
    void setColor(const Color& color) { color_ = color; }

    /// The share of a plate that is drawn, from the left: 0..1.
    float fill() const { return fill_; }
    void setFill(float fill) { fill_ = clamp01(fill); }

    void draw(Painter& painter) const override;
    bool catches(bool /*isTouch*/) const override { return solid_; }

    static void describe(Description<Image>& description);

private:
    void drawPlate(Painter& painter, const PlateStyle& style) const;

    Sprite sprite_;
    std::shared_ptr<const PlateStyle> style_;
    Color color_{1};
    std::optional<Color> endColor_;  ///< Makes a plate a gradient.
    float fill_ = 1;
    bool solid_ = false;
};

}  // namespace holdout
