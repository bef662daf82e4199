/*
 * Turns gestures into clicks and paints the button as a raised key that sinks while pressed.
 * onGesture keeps isHeld_ and isSunk_, and draw reads the latter to place and shade the key. Both
 * click and draw take their sound or look from face, which falls back to a plain default.
 */
#include "platform/ui/button.h"

#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/description.h"
#include "platform/ui/interface.h"
#include "platform/ui/painter.h"

namespace holdout {
namespace {

constexpr float padding = 8;
constexpr float focusGap = 5;
constexpr float focusThickness = 3;
constexpr Color focusColor{1};
constexpr Color hoverSheen{1, 1, 1, 0.13F};
constexpr Color pressShade{0, 0, 0, 0.18F};
constexpr Color dullFace{0.2F, 0.22F, 0.29F, 1};
constexpr Color dullInk{0.56F, 0.59F, 0.68F, 1};

}  // namespace

void ButtonFace::describe(Description<ButtonFace>& description) {
    description.field("top", &ButtonFace::top)
        .field("bottom", &ButtonFace::bottom)
        .field("lip", &ButtonFace::lip)
        .field("ink", &ButtonFace::ink)
        .field("radius", &ButtonFace::radius)
        .field("depth", &ButtonFace::depth)
        .field("sound", &ButtonFace::sound);
}

void Button::click() {
    if (face().sound) service<Audio>().play(*face().sound);
    onClick.raise();
}

void Button::onGesture(Gesture gesture, const Vec2& point) {
    const bool isLifted = gesture == Gesture::Release || gesture == Gesture::Cancel;
    const bool wasHeld = isHeld_;
    // A hold begins only with a press while interactable and lasts until a release or cancel. The
    // old value is kept in wasHeld because the release that should click also ends the hold.
    isHeld_ = gesture == Gesture::Press ? interactable_ : wasHeld && !isLifted;
    isSunk_ = isHeld_ && area().contains(point);
    if (gesture == Gesture::Release && wasHeld && interactable_) click();
}

void Button::draw(Painter& painter) const {
    const ButtonFace& look = face();
    // With an area from y 0 to 40 and a depth of 4, the raised key spans 0 to 36 and the lip 4 to
    // 40. A sunk key moves to 4 to 40 and covers the lip, which is therefore painted first.
    const Rect raised{area().min, area().max - Vec2(0, look.depth)};
    const Rect key = isSunk_ ? shifted(raised, {0, look.depth}) : raised;
    const Rect content{key.min + Vec2(padding, 0), key.max - Vec2(padding, 0)};
    if (!interactable_) {
        painter.plate(area(), faded(dullFace, look.top.a), look.radius);
        // The dull plate fills the whole area without a lip, so the content is moved from the
        // key's centre to the area's.
        drawContent(painter, shifted(content, area().center() - content.center()), dullInk);
        return;
    }

    const Interface& interface = system<Interface>();
    painter.plate(shifted(raised, {0, look.depth}), look.lip, look.radius);
    painter.plate(key, {look.top, look.bottom}, look.radius);
    if (isSunk_ || interface.hovered() == this) {
        painter.plate(key, isSunk_ ? pressShade : hoverSheen, look.radius);
    }
    drawContent(painter, content, colorOr(look.ink));
    if (interface.focused() == this) {
        painter.border(area().grown(focusGap), focusColor, focusThickness, look.radius + focusGap);
    }
}

const ButtonFace& Button::face() const {
    static const ButtonFace plain;
    return face_ ? *face_ : plain;
}

void Button::describe(Description<Button>& description) {
    description.extends<Label>()
        .field("onClick", &Button::onClick)
        .field("face", &Button::face_)
        .field("interactable", &Button::interactable_)
        .field("preferred", &Button::preferred)
        .field("back", &Button::back);
}

}  // namespace holdout
