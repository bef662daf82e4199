#pragma once

#include "platform/scene/component.h"

namespace holdout {

class Character;

/// How a character wants to move, and which way it faces. A subclass carries that out in the world.
class Movement : public Component {
public:
    float walkSpeed = 3;       ///< m/s
    float runSpeed = 4.9F;     ///< m/s; above 5 a touch would break things.
    float crouchSpeed = 1.6F;  ///< m/s
    float acceleration = 35;   ///< m/s²
    float turnRate = 14;       ///< 1/s at which the facing closes in on the direction of travel.

    /// While set, the animation moves or turns the character, and `move` does not.
    bool rootMotion = false;
    bool rootMotionRotation = false;

    /// Holds until the next call. `direction` is in world space; one shorter than 1 goes slower.
    void move(const Vec3& direction, bool run = false);
    void stop() { move(Vec3{0}); }
    /// Turns about the up direction, closing the angle at `rate` per second. Call it every frame.
    void turnToward(const Vec3& point, float rate);

    /// True while it is asked to move, even if a lock or a wall keeps it in place.
    bool isMoving() const { return wish_ != Vec3{0}; }
    bool isRunning() const { return wantsToRun_ && isMoving(); }
    const Vec3& wishedDirection() const { return wish_; }
    /// Facing where it is asked to go; its own rotation while it is asked nothing.
    Quat desiredRotation() const;

    virtual Vec3 velocity() const = 0;
    virtual bool isGrounded() const { return true; }
    virtual bool isJumping() const { return false; }
    virtual bool isRolling() const { return false; }
    /// Knocks the character along by that many m/s.
    virtual void shove(const Vec3& velocity) = 0;

    bool isCrouched() const { return crouched_; }
    void setCrouched(bool crouched) { crouched_ = crouched; }
    /// Goes at `share` of its speed for a span of game time: a stagger, or the weight of a swing.
    void slowDown(float share, float seconds);

    /// Stops the character, and then leaves its speed over the ground and its facing to others. With 0
    /// seconds it lasts until `unlockLocomotion`.
    void lockLocomotion(float seconds = 0);
    void unlockLocomotion() { lockedUntil_ = 0; }
    bool isLocked() const { return time().now() < lockedUntil_; }

    const Vec3& upDirection() const { return up_; }
    /// The character stands along it and falls against it. Set it every frame: left alone it returns to the
    /// world's. A zero vector is ignored.
    void setUpDirection(const Vec3& up);

    static void describe(Description<Movement>& description);

protected:
    Movement() = default;

    void onCreate() override;
    Character& character() const;

    /// The velocity over the ground to accelerate toward.
    Vec3 wantedVelocity() const;
    /// One frame of turning toward the aim or the direction of travel.
    void updateFacing();
    void face(const Vec3& direction, float share);
    Vec3 alongGround(const Vec3& vector) const { return vector - up_ * glm::dot(vector, up_); }

private:
    /// Drops the speed over the ground.
    virtual void halt() = 0;

    Ref<Character> character_;
    Vec3 wish_{0};
    Vec3 up_ = worldUp;
    double lockedUntil_ = 0;
    double slowedUntil_ = 0;
    double turnedUntil_ = 0;
    double upHeldUntil_ = 0;
    float slowedShare_ = 1;
    bool wantsToRun_ = false;
    bool crouched_ = false;
};

}  // namespace holdout
