#pragma once

#include "platform/shooter/character/movement.h"

namespace holdout {

class CapsuleCollider;
class RigidBody;

/// Moves a character on a physics capsule: it walks, runs, jumps and rolls, is stopped by walls and falls.
/// The capsule's rigid body should lock its rotation and have no friction, so that only this steers it.
class BodyMovement : public Movement {
public:
    float jumpSpeed = 4.6F;    ///< m/s upward at take-off: about a metre high.
    float airControl = 0.3F;   ///< Share of the acceleration left in the air.
    float rollSpeed = 4.9F;    ///< m/s
    float rollSeconds = 0.7F;  ///< Game time that a roll lasts.
    float rollPause = 0.3F;    ///< Game time after a roll before the next can begin.

    /// Asks for a jump, which happens at the next physics step if the character stands on something.
    void jump();
    /// Rolls along the wished direction, or forward, if it stands on something.
    void roll();

    Vec3 velocity() const override;
    bool isGrounded() const override { return grounded_; }
    bool isJumping() const override { return jumping_; }
    bool isRolling() const override { return time().now() < rollEnd_; }

    static void describe(Description<BodyMovement>& description);

private:
    void onCreate() override;
    void onFixedUpdate() override;
    bool findGround() const;

    Ref<RigidBody> body_;
    Ref<CapsuleCollider> capsule_;
    Vec3 rollDirection_ = worldForward;
    double rollEnd_ = 0;
    double jumpAskedAt_ = -1;
    bool grounded_ = true;
    bool jumping_ = false;
};

}  // namespace holdout
