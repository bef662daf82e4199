#pragma once

#include "platform/scene/event.h"
#include "platform/ui/label.h"

namespace holdout {

/// A label on a face that pointer, touch, keys and gamepad can press.
class Button : public Label {
public:
    Event onClick;

    /// One that is not interactable looks dull and ignores presses; the buttons under it are not affected.
    bool isInteractable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }

    static void describe(Description<Button>& description);

private:
    bool interactable_ = true;
};

}  // namespace holdout
