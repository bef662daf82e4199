/*
 * Finds where the middle joint lies between root and target, then turns each bone to hang along
 * its own stretch, with the hinge as their shared side axis.
 */
#include "platform/animation/limb_solver.h"

#include <algorithm>
#include <cmath>

namespace holdout {
namespace {

constexpr float shortestReach = 0.01F;  ///< m

// Up is reached only when forward runs along `axis`, and is then square to it.
Vec3 perpendicularToward(const Vec3& axis, const Vec3& wish) {
    for (const Vec3& candidate : {wish, worldForward}) {
        const Vec3 across = directionOf(candidate - axis * glm::dot(candidate, axis));
        if (across != Vec3(0)) return across;
    }
    return worldUp;
}

Quat hangingAlong(const Vec3& direction, const Vec3& hingeAxis) {
    return lookRotation(glm::cross(direction, hingeAxis), -direction);
}

}  // namespace

LimbSolver::Rotations LimbSolver::solve(const Vec3& target, const Vec3& bend) const {
    const float distance = glm::length(target);
    const Vec3 along = distance > shortestReach ? target / distance : -worldUp;
    const Vec3 outward = perpendicularToward(along, bend);
    const float reach =
        std::clamp(distance, std::abs(upperLength - lowerLength) + shortestReach, upperLength + lowerLength);

    // The law of cosines places the middle joint.
    const float ahead = (reach * reach + upperLength * upperLength - lowerLength * lowerLength) / (2 * reach);
    // Two lengths of 0.5 and a reach of 0.6 give 0.3 ahead and 0.4 aside. At full stretch,
    // rounding could push the difference below zero.
    const float aside = std::sqrt(std::max(0.0F, upperLength * upperLength - ahead * ahead));
    const Vec3 middle = along * ahead + outward * aside;

    // A knee pointing forward and an elbow pointing back give the same axis.
    const Vec3 hingeAxis = glm::cross(hinge == Hinge::Knee ? outward : -outward, along);
    return {hangingAlong(directionOf(middle), hingeAxis),
            hangingAlong(directionOf(along * reach - middle), hingeAxis)};
}

}  // namespace holdout
