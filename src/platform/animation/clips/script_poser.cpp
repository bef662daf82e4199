/*
 * Turns a clip's keys into poses in two passes: every bone first takes the angles of its own
 * track, then each limb that has a place to reach is solved and its angles are overwritten. The
 * constructor sorts the keys into one track per channel, and `poseAt` only reads those, so moments
 * may be asked for in any order. Places are worked out in the character's axes, while the finished
 * pose holds rotations relative to the parent bone.
 */
#include "platform/animation/clips/script_poser.h"

#include "platform/animation/limb_solver.h"

namespace holdout {
namespace {

constexpr Vec3 relaxedElbow{0.45F, -0.8F, -0.5F};
/// From the axes of a held item to those of the hand, whose fingers run along -y.
const Quat itemToHand = rotationAbout(worldRight, -90);

Vec3 onSide(Side side, const Vec3& right) {
    return side == Side::Right ? right : Vec3(-right.x, right.y, right.z);
}

Pose childOf(const Pose& parent, const Vec3& offset, const Quat& rotation) {
    return {parent.position + parent.rotation * offset, parent.rotation * rotation};
}

// The solver gives both rotations in the same axes as `parent` and `end`, so each is made relative
// to the bone above it. `parent` is the rotation of whatever the limb hangs from.
void bend(BodyPose& pose, const Limb& limb, const Quat& parent, const LimbSolver::Rotations& solved,
          const Quat& end) {
    pose[limb.upper] = glm::conjugate(parent) * solved.upper;
    pose[limb.lower] = glm::conjugate(solved.upper) * solved.lower;
    pose[limb.end] = glm::conjugate(solved.lower) * end;
}

}  // namespace

// The script must have a skeleton, which is copied. A channel that no key sets gets an empty
// track, and that is how the placing methods know to leave a limb as its angles have it.
ScriptPoser::ScriptPoser(const ClipScript& script) : body_(*script.skeleton) {
    for (std::size_t channel = 0; channel < channelCount; ++channel) {
        std::vector<Track::Point> points;
        for (const ClipKey& key : script.keys) {
            if (key.values[channel]) points.push_back({key.at, *key.values[channel], key.straight});
        }
        tracks_[channel] = Track(std::move(points), script.loops);
    }
}

BodyPose ScriptPoser::poseAt(float time) const {
    BodyPose pose;
    for (std::size_t i = 0; i < boneCount; ++i) pose.rotations[i] = anglesOf(static_cast<Bone>(i), time);
    pose.hips = body_.hips + track(Channel::Shift).valueAt(time);
    // Limbs come after the hips, spine and chest, because their roots are found from those.
    placeAnkle(pose, Side::Left, time);
    placeAnkle(pose, Side::Right, time);
    placeFists(pose, time);
    return pose;
}

Quat ScriptPoser::anglesOf(Bone bone, float time) const {
    const Track& angles = tracks_[indexOf(bone)];
    return angles.isEmpty() ? noRotation : fromEuler(angles.valueAt(time));
}

Pose ScriptPoser::chestOf(const BodyPose& pose) const {
    const Pose spine = childOf({pose.hips, pose[Bone::Hips]}, body_.spine, pose[Bone::Spine]);
    return childOf(spine, body_.chest, pose[Bone::Chest]);
}

void ScriptPoser::placeAnkle(BodyPose& pose, Side side, float time) const {
    const Track& ankle = track(side == Side::Left ? Channel::LeftAnkle : Channel::RightAnkle);
    if (ankle.isEmpty()) return;

    const Limb leg = legOn(side);
    const Quat hips = pose[Bone::Hips];
    // Copied first, because `bend` replaces this entry with a rotation relative to the lower leg.
    const Quat foot = pose[leg.end];
    const Vec3 root = pose.hips + hips * onSide(side, body_.upperLeg);
    const Vec3 knee = hips * worldForward + flattened(foot * worldForward);
    // A joint's offset from its parent is as long as the parent bone, so `lowerLeg` gives the
    // length of the upper leg and `foot` that of the lower.
    const LimbSolver solver{glm::length(body_.lowerLeg), glm::length(body_.foot), Hinge::Knee};
    bend(pose, leg, hips, solver.solve(ankle.valueAt(time) - root, knee), foot);
}

void ScriptPoser::placeFists(BodyPose& pose, float time) const {
    // Taken before the right arm is placed, which overwrites the hand's angles. The supporting
    // hand needs them as keyed, in the character's axes.
    const Pose right{track(Channel::RightFist).valueAt(time), pose[Bone::RightHand]};
    if (!track(Channel::RightFist).isEmpty()) placeFist(pose, Side::Right, right, time);

    if (const Track& support = track(Channel::Support); !support.isEmpty()) {
        placeFist(pose, Side::Left, childOf(right, support.valueAt(time), pose[Bone::LeftHand]), time);
    } else if (const Track& left = track(Channel::LeftFist); !left.isEmpty()) {
        placeFist(pose, Side::Left, {left.valueAt(time), pose[Bone::LeftHand]}, time);
    }
}

void ScriptPoser::placeFist(BodyPose& pose, Side side, const Pose& fist, float time) const {
    const Pose chest = chestOf(pose);
    const Track& keyed = track(side == Side::Left ? Channel::LeftElbow : Channel::RightElbow);
    const Vec3 elbow = keyed.isEmpty() ? chest.rotation * onSide(side, relaxedElbow) : keyed.valueAt(time);

    const Quat hand = fist.rotation * itemToHand;
    // The arm is solved to the wrist, so the way from wrist to fist is taken off first.
    const Vec3 wrist = fist.position - hand * body_.grip;
    const Vec3 shoulder = chest.position + chest.rotation * onSide(side, body_.upperArm);
    const LimbSolver solver{glm::length(body_.lowerArm), glm::length(body_.hand), Hinge::Elbow};
    bend(pose, armOn(side), chest.rotation, solver.solve(wrist - shoulder, elbow), hand);
}

}  // namespace holdout
