#pragma once

#include <functional>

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
    /// The way the character is asked to stand. Its body, the plane it walks in, its gravity and its ground
    /// all turn with it, smoothly, at `upTurnRate`.
    Vec3 upDirection = worldUp;
    float upTurnRate = 8;  ///< 1/s at which the way it stands closes in on `upDirection`.

    /// Holds until the next call. `direction` is in world space; one shorter than 1 goes slower.
    void move(const Vec3& direction, bool run = false);
    void stop() { move(Vec3{0}); }
    /// Stands the character on a field round `centre`, `upDirection` pointing away from it, for as long as
    /// the field keeps calling: once none has for a moment, it turns upright again as it stands on something.
    /// Until then it falls toward the centre, so that a jump out of a small field comes back down onto it.
    void standAround(const Vec3& centre);
    /// The way the character stands now, on its way to `upDirection`.
    const Vec3& up() const { return up_; }
    /// The part of a vector that lies in the plane the character walks in.
    Vec3 alongGround(const Vec3& vector) const { return vector - up_ * glm::dot(vector, up_); }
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
    /// The velocity, in the character's own axes (x right, y up, z forward), at a share of the way, 0 to 1.
    using Carrier = std::function<Vec3(float progress)>;
    /// Hands the character's speed to `velocity` for `seconds` of game time from now, whatever the lock, so
    /// that it covers the same ground at any frame rate. With `keepRise` its speed along up stays its own.
    void carry(Carrier velocity, float seconds, bool keepRise);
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
    /// Turns the way it stands toward `upDirection` for a fixed step, the body and its facing with it.
    void turnUp(float seconds);
    /// Mixes a carry into a fixed step's velocity, for the share of the step that it covers.
    Vec3 carried(const Vec3& velocity) const;

private:
    void face(const Vec3& direction, float share);

    Ref<Character> character_;
    Vec3 wish_{0};
    Vec3 knock_{0};
    Vec3 up_ = worldUp;
    Carrier carrier_;
    double carriedFrom_ = 0;
    float carriedFor_ = 0;
    bool carryKeepsRise_ = true;
    Vec3 fieldCentre_{0};
    double heldUpAt_ = -1;
    double lockedUntil_ = 0;
    double slowedUntil_ = 0;
    double turnedAt_ = -1;
    float slowedShare_ = 1;
    bool wantsToRun_ = false;
    bool crouched_ = false;
};

}  // namespace holdout
