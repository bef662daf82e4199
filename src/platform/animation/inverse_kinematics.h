#pragma once

#include "platform/animation/bone.h"
#include "platform/core/maths.h"

namespace holdout {

class Animator;
class Object;
enum class Hinge;
struct Pose;

/// Bends a character that its clips have just posed. Each call acts at once, so bend the spine before placing
/// the hands. Places are in world space, and a weight runs from 0 (as animated) to 1.
class InverseKinematics {
public:
    explicit InverseKinematics(Animator& animator) : animator_(animator) {}

    /// Puts the middle of the fist there. Unturned, the fist points along z with the thumb up, as on a
    /// pistol.
    void placeHand(Side side, const Vec3& position, const Quat& rotation, float weight);
    void placeHand(Side side, const Object& target, float weight);

    /// Puts the ankle there; unturned, the foot is flat and points along z. `kneeHint` is the direction for
    /// the knee, in the character's own axes.
    void placeFoot(Side side, const Vec3& position, const Quat& rotation, float weight,
                   const Vec3& kneeHint = worldForward, float hintWeight = 0);

    /// Turns the head toward a point as far as a neck allows; the chest takes `bodyWeight` of the turn.
    void lookAt(const Vec3& point, float weight, float bodyWeight = 0);

    /// Leans the upper body about an axis given in the character's own axes.
    void inclineSpine(const Vec3& axis, float degrees, float weight);

    /// Turns the upper body so that an item which the clips aim straight ahead points at `point`.
    void aimAt(const Vec3& point, float weight);

private:
    void reach(const Limb& limb, Hinge hinge, const Pose& end, const Vec3& bend, float weight);
    Vec2 anglesToward(const Vec3& point, Bone from) const;
    void turn(Bone bone, const Quat& inCharacterAxes);
    void turnUpperBody(const Quat& inCharacterAxes);

    Animator& animator_;
};

}  // namespace holdout
