/*
 * Adjusts the animator's bones in place, starting from where they stand now, so each call builds
 * on the ones before it. Hands and feet become a goal in world space for `reach`, which solves the
 * limb and blends it in by weight. Looking, leaning and aiming become a turn in the character's
 * axes, which `turnUpperBody` shares between spine and chest.
 */
#include "platform/animation/inverse_kinematics.h"

#include <cmath>

#include "platform/animation/animator.h"
#include "platform/animation/limb_solver.h"

namespace holdout {
namespace {

// Pitch and yaw, in degrees either way.
constexpr Vec2 neckRange{50, 70};
constexpr Vec2 aimRange{70, 80};

constexpr Vec3 reachingElbow{0.6F, -1, -0.3F};  ///< Of the right arm, in the chest's axes.
constexpr float lowerSpineShare = 0.4F;

Quat pitchAndYaw(const Vec2& degrees) {
    return fromEuler({degrees.x, degrees.y, 0});
}

}  // namespace

void InverseKinematics::placeHand(Side side, const Vec3& position, const Quat& rotation, float weight) {
    const Object& grip = animator_.grip(side);
    // Takes off the grip's own turn and offset, so that the grip and not the wrist ends up at the
    // given place.
    const Quat hand = rotation * glm::conjugate(grip.localRotation());
    const Vec3 wrist = position - hand * (grip.localPosition() * grip.pose().scale);
    const Vec3 elbow = reachingElbow * Vec3(side == Side::Left ? -1 : 1, 1, 1);
    reach(armOn(side), Hinge::Elbow, {wrist, hand}, animator_.bone(Bone::Chest).rotation() * elbow, weight);
}

void InverseKinematics::placeHand(Side side, const Object& target, float weight) {
    placeHand(side, target.position(), target.rotation(), weight);
}

void InverseKinematics::placeFoot(Side side, const Vec3& position, const Quat& rotation, float weight,
                                  const Vec3& kneeHint, float hintWeight) {
    // A little upward, so that a leg stretched out in front still knows which way to fold.
    const Vec3 knee = blend(worldForward, directionOf(kneeHint), hintWeight) + worldUp / 2.0F;
    reach(legOn(side), Hinge::Knee, {position, rotation}, animator_.object().rotation() * knee, weight);
}

void InverseKinematics::lookAt(const Vec3& point, float weight, float bodyWeight) {
    const Vec2 angles = glm::clamp(anglesToward(point, Bone::Head), -neckRange, neckRange);
    if (bodyWeight > 0) turnUpperBody(pitchAndYaw(angles * weight * bodyWeight));
    Object& head = animator_.bone(Bone::Head);
    // The head's goal is set from the character's axes, not added to the chest's turn. For a point
    // 40 degrees to the right, with `weight` 1 and `bodyWeight` 0.25, the chest turns by 10 and
    // the head still ends at 40.
    head.setRotation(blend(head.rotation(), animator_.object().rotation() * pitchAndYaw(angles), weight));
}

void InverseKinematics::inclineSpine(const Vec3& axis, float degrees, float weight) {
    // An axis without length gives no direction to lean in, so the spine is left alone.
    if (directionOf(axis) != Vec3(0)) turnUpperBody(rotationAbout(directionOf(axis), degrees * weight));
}

void InverseKinematics::aimAt(const Vec3& point, float weight) {
    // Measured from the right shoulder, and limited before the weight is applied.
    const Vec2 angles = glm::clamp(anglesToward(point, Bone::RightUpperArm), -aimRange, aimRange);
    turnUpperBody(pitchAndYaw(angles * weight));
}

void InverseKinematics::reach(const Limb& limb, Hinge hinge, const Pose& end, const Vec3& bend,
                              float weight) {
    const std::array bones{&animator_.bone(limb.upper), &animator_.bone(limb.lower),
                           &animator_.bone(limb.end)};
    // Lengths are measured between the joints in the world, so they include the character's scale.
    const LimbSolver solver{glm::distance(bones[0]->position(), bones[1]->position()),
                            glm::distance(bones[1]->position(), bones[2]->position()), hinge};
    const auto [upper, lower] = solver.solve(end.position - bones[0]->position(), bend);

    Quat parent = bones[0]->parent()->rotation();
    const std::array solved{upper, lower, end.rotation};
    for (std::size_t i = 0; i < bones.size(); ++i) {
        bones[i]->setLocalRotation(
            blend(bones[i]->localRotation(), glm::conjugate(parent) * solved[i], weight));
        // The solved rotation and not the blended one, so that each joint heads for its angle in
        // the fully solved limb instead of making up for what a part weight left undone above it.
        parent = solved[i];
    }
}

Vec2 InverseKinematics::anglesToward(const Vec3& point, Bone from) const {
    const Vec3 way =
        glm::conjugate(animator_.object().rotation()) * (point - animator_.bone(from).position());
    // Pitch is positive downward: a point 1 m ahead and 1 m above gives a pitch of -45 and a yaw
    // of 0.
    return glm::degrees(Vec2(std::atan2(-way.y, glm::length(flattened(way))), std::atan2(way.x, way.z)));
}

void InverseKinematics::turn(Bone bone, const Quat& inCharacterAxes) {
    const Quat character = animator_.object().rotation();
    Object& joint = animator_.bone(bone);
    joint.setRotation(character * inCharacterAxes * glm::conjugate(character) * joint.rotation());
}

// The chest rides on the spine and adds only the remainder: of a 50 degree turn the spine takes 20
// and the chest 30 more.
void InverseKinematics::turnUpperBody(const Quat& inCharacterAxes) {
    const Quat lower = blend(noRotation, inCharacterAxes, lowerSpineShare);
    turn(Bone::Spine, lower);
    turn(Bone::Chest, inCharacterAxes * glm::conjugate(lower));
}

}  // namespace holdout
