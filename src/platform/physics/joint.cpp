/*
 * Builds a Bullet constraint between two dynamic bodies and keeps it in the world until the joint
 * is destroyed or a body leaves the simulation. The constructor turns the shared anchor into a
 * frame local to each body and picks a hinge or a cone twist by the kind of limits. The destructor
 * relies on holds(), so a constraint that a body has already taken out is not removed again.
 */
#include "platform/physics/joint.h"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/simulation/bullet_shapes.h"
#include "platform/physics/simulation/dynamic_body.h"
#include "platform/physics/simulation/simulation.h"

namespace holdout {
namespace {

// Bullet's defaults: a limit that gives a little lets a pile of limbs settle instead of jittering.
constexpr float limitSoftness = 0.9F;
constexpr float limitBias = 0.3F;
constexpr float limitRelaxation = 1;

}  // namespace

struct BodyJoint::Constraint {
    std::unique_ptr<btTypedConstraint> bullet;
    Simulation* simulation = nullptr;
};

BodyJoint::BodyJoint(RigidBody& parent, RigidBody& child, const Vec3& anchor, const Quat& parentFrame,
                     const Quat& childFrame, const JointLimits& limits)
    : constraint_(std::make_unique<Constraint>()) {
    DynamicBody* first = DynamicBody::of(parent);
    DynamicBody* second = DynamicBody::of(child);
    // Nothing is built in this case, so holds() stays false and the destructor has nothing to
    // remove.
    if (first == nullptr || second == nullptr) return;
    btRigidBody& a = first->awake();
    btRigidBody& b = second->awake();
    // Bullet wants each frame relative to the body's centre of mass: for an unturned body at x =
    // 3, an anchor at x = 5 lies at x = 2.
    const btTransform inA = a.getCenterOfMassTransform().inverse() * toBullet(anchor, parentFrame);
    const btTransform inB = b.getCenterOfMassTransform().inverse() * toBullet(anchor, childFrame);
    if (limits.kind == JointLimits::Kind::Hinge) {
        auto hinge = std::make_unique<btHingeConstraint>(a, b, inA, inB);
        hinge->setLimit(glm::radians(limits.lowest), glm::radians(limits.highest), limitSoftness, limitBias,
                        limitRelaxation);
        constraint_->bullet = std::move(hinge);
    } else {
        auto ball = std::make_unique<btConeTwistConstraint>(a, b, inA, inB);
        ball->setLimit(glm::radians(limits.forwardSwing), glm::radians(limits.sideSwing),
                       glm::radians(limits.twist), limitSoftness, limitBias, limitRelaxation);
        constraint_->bullet = std::move(ball);
    }
    constraint_->simulation = &parent.scene().system<Physics>().simulation();
    // The true switches off collisions between the two linked bodies, which could otherwise push
    // each other apart at the joint.
    constraint_->simulation->world.bullet().addConstraint(constraint_->bullet.get(), true);
}

BodyJoint::~BodyJoint() {
    if (holds()) constraint_->simulation->world.bullet().removeConstraint(constraint_->bullet.get());
}

// A body that leaves the simulation takes its joints out of the world and marks them so.
bool BodyJoint::holds() const {
    return constraint_->bullet && constraint_->bullet->getUserConstraintId() != DynamicBody::releasedJoint;
}

}  // namespace holdout
