#pragma once

namespace holdout {

/// What a player or a brain asks of the held item in one frame.
struct ItemInputs {
    bool shootHeld = false;
    bool shootPressed = false;
    bool reload = false;
    bool aimHeld = false;
    bool aimPressed = false;
    bool melee = false;
};

}  // namespace holdout
