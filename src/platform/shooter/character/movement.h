#pragma once

#include "platform/scene/component.h"

namespace holdout {

class Character;

/// How a character wants to move, and which way it faces. A subclass carries that out in the world, in fixed
/// steps, so that the distance covered does not depend on the frame rate.
class Movement : public Component {
public:
    /// No speed on foot may pass it: above it a touch of the stick would break the game's pace.
    static constexpr float fastestOnFoot = 5;  ///< m/s
    static constexpr float hardestKnock = 6;   ///< m/s

    float walkSpeed = 3;       ///< m/s
    float runSpeed = 4.9F;     ///< m/s
    float crouchSpeed = 1.6F;  ///< m/s
    float acceleration = 35;   ///< m/s²
    float turnRate = 14;       ///< 1/s at which the facing closes in on the direction of travel.

    /// While set, the animation moves or turns the character in place of `move` and the facing.
    bool rootMotion = false;
    bool rootMotionRotation = false;
    /// The way the character stands; a gravity field may turn it.
    Vec3 upDirection = worldUp;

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
    /// Knocks the character along the ground by that many m/s, which fade away over a moment. Knocks add up
    /// to no more than `hardestKnock`, so that a hail of bullets holds a zombie back but does not fling it.
    void shove(const Vec3& velocity);

    bool isCrouched() const { return crouched_; }
    void setCrouched(bool crouched) { crouched_ = crouched; }
    /// Goes at `share` of its speed for a span of game time: a stagger, or the weight of a swing.
    void slowDown(float share, float seconds);

    /// Stops the character, and then leaves its speed over the ground and its facing to others. With 0
    /// seconds it lasts until `unlockLocomotion`.
    void lockLocomotion(float seconds = 0);
    void unlockLocomotion() { lockedUntil_ = 0; }
    bool isLocked() const { return time().now() < lockedUntil_; }

    static void describe(Description<Movement>& description);

protected:
    Movement() = default;

    void onCreate() override;
    void onUpdate() override;
    Character& character() const { return *character_; }

    /// The velocity over the ground to accelerate toward: at most `fastestOnFoot`, and any knock on top.
    Vec3 wantedVelocity() const;
    /// Lets a knock fade for a fixed step.
    void fadeKnock(float seconds);

private:
    void face(const Vec3& direction, float share);

    Ref<Character> character_;
    Vec3 wish_{0};
    Vec3 knock_{0};
    double lockedUntil_ = 0;
    double slowedUntil_ = 0;
    double turnedAt_ = -1;
    float slowedShare_ = 1;
    bool wantsToRun_ = false;
    bool crouched_ = false;
};

}  // namespace holdout
