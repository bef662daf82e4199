#pragma once

#include <memory>
#include <vector>

#include "platform/physics/simulation/bullet_world.h"

namespace holdout {

class RigidBody;
class Simulation;
class WheelSet;

/// A rigid body while Bullet moves it, and the traffic of poses between it and its object.
///
/// The frame is the object's pose as of the last step. Bullet's own transform lies at the centre of mass.
class DynamicBody final : public Occupant {
public:
    DynamicBody(RigidBody& owner, Simulation& simulation);
    ~DynamicBody();

    /// The mark of a joint that a leaving body has taken out of the world.
    static constexpr int releasedJoint = -2;

    /// Null while the body is kinematic or not running.
    static DynamicBody* of(const RigidBody& body);

    btRigidBody& bullet() { return bullet_; }
    /// For changing its motion: up to date and not asleep.
    btRigidBody& awake();

    void attach(Collider& collider);
    void detach(const Collider& collider);
    /// Form and settings are taken up before the next query, push or step.
    void requestRebuild();
    void rebuildIfRequested();

    /// Puts the object that share of the way from the pose before the last step to the one after it.
    void show(float share);
    void beginStep();
    void endStep();
    /// m/s as the last step began: what it struck with, before that step's contacts slowed it.
    Vec3 velocityBeforeStep() const { return velocityBeforeStep_; }
    /// Around each step, for a body with wheels.
    void driveWheels();
    void reportWheels();

    /// Relative to the frame, in its axes.
    Vec3 centerOfMass() const { return centerOfMass_; }
    Vec3 shownCenterOfMass();
    Vec3 closestPoint(const Vec3& point) const;

private:
    void releaseJoints();
    void gatherPieces();
    void buildForm();
    void buildWheels();
    void applySettings();

    /// Goes on from wherever game code has put the object. True if it has turned it.
    bool adoptMove();
    void placeBullet();
    void undoTunnelling();

    RigidBody& owner_;
    Simulation& simulation_;
    std::vector<Collider*> colliders_;
    std::vector<std::unique_ptr<btCollisionShape>> forms_;  ///< The last is the whole.
    btRigidBody bullet_;
    std::unique_ptr<WheelSet> wheels_;  ///< Declared after the body, which it drives, so that it goes first.
    Vec3 centerOfMass_{0};              ///< Relative to the frame.
    Vec3 core_{0};                      ///< The centre of the largest piece, relative to the frame.
    float coreRadius_ = 0;              ///< Of the largest ball that fits there.
    Pose previous_;
    Vec3 velocityBeforeStep_{0};
    Pose shown_;
    std::uint32_t shownRevision_ = 0;
    bool atRest_ = true;  ///< The object shows the frame, and the last step did not move it.
    bool stale_ = false;
};

}  // namespace holdout
