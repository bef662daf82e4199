#pragma once

#include "platform/scene/component.h"

namespace holdout {

class Character;
class InverseKinematics;

/// Tells the animator what the character is doing, and bends the upper body toward the aim.
class Posing : public Component {
public:
    bool inverseKinematics = true;

    void setSeated(bool seated);

    static void describe(Description<Posing>& description);

private:
    void onCreate() override;
    void onUpdate() override;
    void poseGait();
    void poseItem();
    void flinch();
    void followAim(InverseKinematics& kinematics);

    Ref<Character> character_;
    Vec3 lastForward_ = worldForward;
    float aimWeight_ = 0;
    bool seated_ = false;
};

}  // namespace holdout
