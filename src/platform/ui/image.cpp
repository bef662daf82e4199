/*
 * Draws a widget as a sprite or, without one, as a plate built from the back: shadow, filled part,
 * border. A missing style falls back to a default one, and the opacity of the image's colour
 * carries over to the shadow.
 */
#include "platform/ui/image.h"

#include "platform/scene/description.h"
#include "platform/ui/painter.h"
#include "platform/ui/vector_icon.h"

namespace holdout {
namespace {

constexpr Color shadowColor{0, 0, 0, 0.4F};

}  // namespace

void PlateStyle::describe(Description<PlateStyle>& description) {
    description.field("radius", &PlateStyle::radius)
        .field("border", &PlateStyle::border)
        .field("borderColor", &PlateStyle::borderColor)
        .field("shadow", &PlateStyle::shadow)
        .field("sideways", &PlateStyle::sideways)
        .field("vignette", &PlateStyle::vignette);
}

void Image::draw(Painter& painter) const {
    if (!sprite_) {
        drawPlate(painter, style_ ? *style_ : PlateStyle{});
    } else if (color_.a > 0) {
        painter.icon(*sprite_, area(), color_);
    }
}

void Image::drawPlate(Painter& painter, const PlateStyle& style) const {
    // A vignette takes the place of the whole plate, so fill, border, shadow and end colour have
    // no effect on it.
    if (style.vignette) {
        if (color_.a > 0) painter.vignette(area(), color_);
        return;
    }
    // A shadow of 8 lies 4 units lower than the plate and blurs over 16.
    painter.shadow(shifted(area(), {0, style.shadow / 2}), faded(shadowColor, color_.a), style.shadow * 2,
                   style.radius);
    if (fill_ > 0) {
        // At a fill of 0.25 a plate 200 wide is drawn 50 wide, and its gradient is squeezed into
        // that part. The border still surrounds the full area.
        const Rect filled{area().min, area().min + area().size() * Vec2(fill_, 1)};
        const auto direction = style.sideways ? Fill::Direction::Right : Fill::Direction::Down;
        painter.plate(filled, {color_, endColor_.value_or(color_), direction}, style.radius);
    }
    painter.border(area(), style.borderColor, style.border, style.radius);
}

void Image::describe(Description<Image>& description) {
    description.extends<Widget>()
        .field("sprite", &Image::sprite_)
        .field("style", &Image::style_)
        .field("color", &Image::color_)
        .field("endColor", &Image::endColor_)
        .field("fill", &Image::fill_)
        .field("solid", &Image::solid_);
}

}  // namespace holdout
