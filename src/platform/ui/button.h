#pragma once

#include "platform/audio/sound.h"
#include "platform/scene/event.h"
#include "platform/ui/label.h"

namespace holdout {

/// The look and sound that many buttons share: a key that stands on a lip and sinks when it is pressed.
struct ButtonFace {
    Color top{0.3F, 0.3F, 0.3F, 1};
    Color bottom{0.2F, 0.2F, 0.2F, 1};
    Color lip{0};
    Color ink{1};  ///< Of its text and icon.
    float radius = 0;
    float depth = 4;  ///< The height of the lip.
    Sound sound;

    static void describe(Description<ButtonFace>& description);
};

/// A label on a face that pointer, touch, keys and gamepad can press.
class Button : public Label {
public:
    Event onClick;
    bool preferred = false;  ///< Keys and gamepad start from it.
    bool back = false;       ///< Esc and the gamepad's B press it.

    /// One that is not interactable looks dull and ignores presses; its children are not affected.
    bool isInteractable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }

    /// Sounds the click and raises `onClick`.
    void click();

    void draw(Painter& painter) const override;
    bool catches(bool /*isTouch*/) const override { return true; }
    void onGesture(Gesture gesture, const Vec2& point) override;

    static void describe(Description<Button>& description);

private:
    const ButtonFace& face() const;

    std::shared_ptr<const ButtonFace> face_;
    bool interactable_ = true;
    bool isHeld_ = false;  ///< A pointer went down on it while it was interactable.
    bool isSunk_ = false;  ///< And is still over it.
};

}  // namespace holdout
