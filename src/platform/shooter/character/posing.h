#pragma once

#include "platform/scene/component.h"

namespace holdout {

class Character;
class InverseKinematics;

/// Tells the animator what the character is doing, and turns the upper body toward the aim.
class Posing : public Component {
public:
    bool inverseKinematics = true;

    static void describe(Description<Posing>& description);

private:
    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;
    void followAim(InverseKinematics& kinematics);

    Ref<Character> character_;
    float aimWeight_ = 0;
    bool joined_ = false;
};

}  // namespace holdout
