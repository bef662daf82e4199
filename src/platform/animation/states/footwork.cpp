#include "platform/animation/states/footwork.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/body_pose.h"

namespace holdout {
namespace {

constexpr float acceleration = 24;          ///< m/s²; keeps a sudden stop from snapping the legs.
constexpr float slowestHeadedSpeed = 0.2F;  ///< m/s; below it the heading is noise.
constexpr float stanceRadius = 0.2F;        ///< m; the feet cover this circle in a turn on the spot.
constexpr float hipTurnRate = 600;          ///< Degrees a second.
constexpr float widestHipTurn = 80;

// Two angles, so that a heading on the border does not flip the gait back and forth.
constexpr float backingFrom = 115;
constexpr float backingUntil = 100;

}  // namespace

void Footwork::update(const AnimatorParameters& parameters, float seconds) {
    const float speed = parameters[AnimatorParameter::Speed];
    const float shuffle = glm::radians(std::abs(parameters[AnimatorParameter::IdleTurn])) * stanceRadius;
    speed_ = moveTowards(speed_, std::max(speed, shuffle), acceleration * seconds);

    const float heading = speed > slowestHeadedSpeed ? parameters[AnimatorParameter::Heading] : 0;
    isBacking_ = std::abs(heading) > (isBacking_ ? backingUntil : backingFrom);
    const float turn = isBacking_ ? deltaAngle(180, heading) : heading;
    hipTurn_ = moveTowards(hipTurn_, std::clamp(turn, -widestHipTurn, widestHipTurn), hipTurnRate * seconds);
}

void Footwork::turnHips(BodyPose& pose) const {
    if (hipTurn_ == 0) return;
    const Quat half = rotationAbout(worldUp, hipTurn_ / 2);
    const Quat hips = pose[Bone::Hips];
    const Quat spine = hips * pose[Bone::Spine];
    const Quat chest = spine * pose[Bone::Chest];

    // The spine goes half of the way, so that the waist twists evenly.
    pose[Bone::Hips] = half * half * hips;
    pose[Bone::Spine] = glm::conjugate(pose[Bone::Hips]) * half * spine;
    pose[Bone::Chest] = glm::conjugate(half * spine) * chest;
}

}  // namespace holdout
