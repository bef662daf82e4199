#pragma once

#include "platform/scene/component.h"

namespace holdout {

/// Shows how to play as a level starts: the touch variant while touch is in use, the keys and gamepad one
/// otherwise. It leaves by itself after `seconds`, or at the player's first press once `grace` has passed; a
/// change of variant starts both again.
class ControlsCard : public Component {
public:
    Ref<Object> keys;
    Ref<Object> touch;
    float seconds = 10;  ///< s of game time that it stays untouched; a frozen game keeps it up.
    float grace = 1;     ///< s in which a press does not dismiss it, since it may be left from before.

    static void describe(Description<ControlsCard>& description);

private:
    void onEnable() override;
    void onUpdate() override;
    void showVariant(bool isTouch);
    bool wasPressed() const;

    float shownFor_ = 0;  ///< s of game time since the variant on show came up.
    bool isTouch_ = false;
};

}  // namespace holdout
