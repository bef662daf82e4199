/*
 * Couples a rigid body's object with its Bullet body. Changes to colliders or settings only mark
 * the body stale; a rebuild then measures the pieces, makes the shape and puts the body back into
 * the world. Around each step beginStep keeps the old frame and endStep reads the new one from
 * Bullet, while show blends between the two for the object. Since game code may move the object at
 * any time, adoptMove compares its pose with the one last shown before the frame is relied on.
 */
#include "platform/physics/simulation/dynamic_body.h"

#include <algorithm>

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/simulation/simulation.h"
#include "platform/physics/simulation/wheel_set.h"
#include "platform/physics/wheel_collider.h"

namespace holdout {
namespace {

constexpr float lightestMass = 0.001F;  // kg
constexpr float restingSpeed = 0.15F;   // m/s; slower for two seconds, a body falls asleep
constexpr float restingSpin = 0.3F;     // rad/s
// Bullet springs a wheeled body back up after it has moved it, so that it ends each step rising at g × step.
constexpr float restingOnWheels = restingSpeed + 9.81F * GameTime::fixedStep;  // m/s
constexpr float fastestSpin = 15;          // rad/s; any faster, and a corner could swing through the floor
constexpr float rollingResistance = 0.1F;  // of the weight, at the rim
constexpr float pointInertia = 0.1F;       // m², for a body without solids

Pose unscaled(const Pose& pose) {
    return {pose.position, pose.rotation};
}

Vec3 pointOn(const Pose& frame, const Vec3& local) {
    return frame.position + frame.rotation * local;
}

}  // namespace

DynamicBody::DynamicBody(RigidBody& owner, Simulation& simulation)
    : Occupant(owner.object(), Motion::Simulated, false),
      owner_(owner),
      simulation_(simulation),
      bullet_(1, nullptr, nullptr) {
    shown_ = previous_ = frame_ = unscaled(object_.pose());
    // Occupant::behind casts the bare pointer straight back to Occupant, so it has to be stored as
    // exactly that type.
    bullet_.setUserPointer(static_cast<Occupant*>(this));
    // Otherwise adding the body to the world would overwrite the gravity that applySettings chose.
    bullet_.setFlags(bullet_.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    bullet_.setSleepingThresholds(restingSpeed, restingSpin);
    bullet_.setLinearVelocity(toBullet(owner.velocity_));
    simulation_.bodies.push_back(this);
    requestRebuild();
}

DynamicBody::~DynamicBody() {
    wheels_.reset();
    releaseJoints();
    // Goes through a copy, because detach erases from colliders_ and would upset a loop over the
    // list itself.
    for (Collider* collider : std::vector(colliders_)) ColliderState::of(*collider).withdraw();
    simulation_.world.remove(bullet_);
    std::erase(simulation_.bodies, this);
}

void DynamicBody::releaseJoints() {
    // Taking a joint out of the world also drops it from the body's list, which is what ends the
    // loop. The joint is marked, not deleted.
    while (bullet_.getNumConstraintRefs() > 0) {
        btTypedConstraint* joint = bullet_.getConstraintRef(bullet_.getNumConstraintRefs() - 1);
        simulation_.world.bullet().removeConstraint(joint);
        joint->setUserConstraintId(releasedJoint);
    }
}

DynamicBody* DynamicBody::of(const RigidBody& body) {
    return body.simulated_.get();
}

btRigidBody& DynamicBody::awake() {
    simulation_.settle();
    bullet_.activate();
    return bullet_;
}

void DynamicBody::attach(Collider& collider) {
    colliders_.push_back(&collider);
    requestRebuild();
}

void DynamicBody::detach(const Collider& collider) {
    const auto* wheel = dynamic_cast<const WheelCollider*>(&collider);
    // Dropped now and not at the rebuild, because the set was built from pointers to its wheels
    // and this one is leaving.
    if (wheels_ && wheel != nullptr && wheels_->holds(*wheel)) wheels_.reset();
    std::erase(colliders_, &collider);
    requestRebuild();
}

void DynamicBody::requestRebuild() {
    stale_ = true;
    simulation_.hasStaleBodies = true;
}

void DynamicBody::rebuildIfRequested() {
    // The flag is cleared first, so a request made during the rebuild is kept for the next one.
    if (!std::exchange(stale_, false)) return;
    // The order matters. The wheels and the world let go before the shapes are replaced, the
    // pieces give the centre of mass that the form is built around, and the form gives the
    // inertia. The body is placed again because its centre of mass may have shifted, and the
    // wheels come last, onto a finished body.
    wheels_.reset();
    simulation_.world.remove(bullet_);
    adoptMove();
    layer_ = object_.layer();
    gatherPieces();
    buildForm();
    applySettings();
    placeBullet();
    simulation_.world.add(bullet_, pieceLayers_);
    buildWheels();
}

void DynamicBody::buildWheels() {
    std::vector<WheelCollider*> wheels;
    for (Collider* collider : colliders_) {
        if (auto* wheel = dynamic_cast<WheelCollider*>(collider)) wheels.push_back(wheel);
    }
    if (owner_.restingSpeeds_) {
        bullet_.setSleepingThresholds(owner_.restingSpeeds_->x, owner_.restingSpeeds_->y);
    } else {
        bullet_.setSleepingThresholds(wheels.empty() ? restingSpeed : restingOnWheels, restingSpin);
    }
    if (!wheels.empty()) wheels_ = std::make_unique<WheelSet>(*this, simulation_.world, std::move(wheels));
}

void DynamicBody::driveWheels() {
    if (wheels_) wheels_->applyControls(GameTime::fixedStep);
}

void DynamicBody::reportWheels() {
    if (wheels_) wheels_->report(GameTime::fixedStep);
}

void DynamicBody::gatherPieces() {
    const Quat toLocal = glm::conjugate(object_.rotation());
    // The inverse of the object's pose, which turns world shapes into shapes relative to the
    // frame.
    const Pose intoFrame{toLocal * -object_.position(), toLocal};
    Vec3 moment{0};
    float volume = 0;
    float largest = 0;
    pieces_.clear();
    pieceLayers_ = {};
    coreRadius_ = 0;
    for (Collider* collider : colliders_) {
        pieceLayers_.bits |= 1U << collider->object().layer();
        for (const Shape& inWorld : collider->shapes()) {
            const Shape shape = inWorld.placed(intoFrame);
            pieces_.push_back({collider, shape});
            moment += shape.center * shape.volume();
            volume += shape.volume();
            // Only a strictly larger piece takes over as the core. Volumes of 1 at x = 0 and 3 at
            // x = 2 give a centroid of 6 / 4 = 1.5, but the core sits at 2.
            if (shape.volume() <= largest) continue;
            largest = shape.volume();
            core_ = shape.center;
            coreRadius_ = std::min({shape.halfSize.x, shape.halfSize.y, shape.halfSize.z});
        }
    }
    const Vec3 centroid = volume > 0 ? moment / volume : Vec3(0);
    // A centre set by the owner is in the object's own units, and the frame has no scale, so the
    // scale is applied here.
    centerOfMass_ = owner_.centerOfMass_ ? *owner_.centerOfMass_ * object_.pose().scale : centroid;
}

void DynamicBody::buildForm() {
    forms_.clear();
    for (const Piece& piece : pieces_) forms_.push_back(makeBulletShape(piece.shape));
    const auto isCentred = [&](const Shape& shape) {
        // The absolute value is taken because a quaternion and its negative are the same rotation.
        // The limit lets through about 0.16 degrees.
        return glm::distance(shape.center, centerOfMass_) < 0.001F && std::abs(shape.rotation.w) > 0.999999F;
    };
    if (pieces_.empty()) {
        forms_.push_back(std::make_unique<btEmptyShape>());
    } else if (pieces_.size() > 1 || !isCentred(pieces_.front().shape)) {
        auto whole = std::make_unique<btCompoundShape>(false);
        for (std::size_t i = 0; i < pieces_.size(); ++i) {
            const Shape& shape = pieces_[i].shape;
            // Children are shifted by the centre of mass, since Bullet takes a shape's origin for
            // it. The compound does not own them; forms_ does, and must keep them as long as the
            // whole is in use.
            whole->addChildShape(toBullet(shape.center - centerOfMass_, shape.rotation), forms_[i].get());
        }
        forms_.push_back(std::move(whole));
    }
    bullet_.setCollisionShape(forms_.back().get());
}

void DynamicBody::applySettings() {
    // Bullet treats a mass of zero as a static body, so the mass is kept above it.
    const float mass = std::max(owner_.mass_, lightestMass);
    btVector3 inertia = toBullet(Vec3(mass * pointInertia));
    if (!pieces_.empty()) forms_.back()->calculateLocalInertia(mass, inertia);
    bullet_.setMassProps(mass, inertia);
    bullet_.setGravity(toBullet(owner_.useGravity_ ? Physics::gravity : Vec3(0)));
    bullet_.setAngularFactor(owner_.rotationLocked_ ? 0 : 1);
    // The zero factor stops new torques from turning the body, but not a spin it already has.
    if (owner_.rotationLocked_) bullet_.setAngularVelocity(toBullet(Vec3(0)));
    bullet_.setDamping(owner_.drag_, owner_.angularDrag_);
    bullet_.setFriction(owner_.friction_);
    bullet_.setRestitution(owner_.bounciness_);
    // Without it a ball or a barrel would roll for ever.
    const bool rolls =
        !owner_.rotationLocked_ && pieces_.size() == 1 && pieces_[0].shape.kind != Shape::Kind::Box;
    // A tenth of the weight acting at the rim is a torque with the radius as its lever, so a ball
    // of 0.5 m gets 0.05.
    bullet_.setRollingFriction(rolls ? rollingResistance * coreRadius_ : 0);
    bullet_.setSpinningFriction(bullet_.getRollingFriction());
}

// Position and rotation are adopted apart, so that a character that is turned every frame still glides from
// one step's position to the next.
bool DynamicBody::adoptMove() {
    if (object_.poseRevision() == shownRevision_) return false;
    const Pose& pose = object_.pose();
    // Compared with what was shown, not with the frame: between steps the object stands at a blend
    // of two poses, which would look like a move.
    const bool moved = pose.position != shown_.position;
    const bool turned = pose.rotation != shown_.rotation;
    // The previous position is set too, so that a jump is not drawn as a glide. For a turn that is
    // left to the caller, which learns of it from the result.
    if (moved) previous_.position = frame_.position = pose.position;
    if (turned) frame_.rotation = glm::normalize(pose.rotation);
    shown_ = unscaled(pose);
    shownRevision_ = object_.poseRevision();
    if (moved || turned) placeBullet();
    return turned;
}

void DynamicBody::placeBullet() {
    bullet_.setCenterOfMassTransform(toBullet(pointOn(frame_, centerOfMass_), frame_.rotation));
    bullet_.activate();
    if (bullet_.isInWorld()) simulation_.world.bullet().updateSingleAabb(&bullet_);
}

void DynamicBody::show(float share) {
    // A turn made between steps shows at once instead of being blended in.
    if (adoptMove()) previous_.rotation = frame_.rotation;
    if (atRest_) return;
    const bool still = previous_.position == frame_.position && previous_.rotation == frame_.rotation;
    if (still || share >= 1) {
        object_.place(frame_.position, frame_.rotation);
    } else {
        object_.place(blend(previous_.position, frame_.position, share),
                      blend(previous_.rotation, frame_.rotation, share));
    }
    // Read back from the object, so that adoptMove does not take this placing for a move by game
    // code.
    shown_ = unscaled(object_.pose());
    shownRevision_ = object_.poseRevision();
    atRest_ = still;
}

void DynamicBody::beginStep() {
    // A turn made in a fixed step is part of that step's motion, and is shown as smoothly.
    previous_ = frame_;
    velocityBeforeStep_ = fromBullet(bullet_.getLinearVelocity());
    adoptMove();
    if (layer_ != object_.layer()) requestRebuild();
}

void DynamicBody::endStep() {
    // A sleeping body has not moved, and beginStep has already made the previous pose equal to the
    // frame.
    if (!bullet_.isActive()) return;
    frame_.rotation = owner_.rotationLocked_ ? frame_.rotation : fromBullet(bullet_.getOrientation());
    // Undoes the offset of placeBullet, with the new rotation, which therefore has to be set
    // first. With the centre 1 m above the origin and no rotation, a Bullet height of 3 gives a
    // frame height of 2.
    frame_.position = fromBullet(bullet_.getCenterOfMassPosition()) - frame_.rotation * centerOfMass_;
    undoTunnelling();
    const float spin = bullet_.getAngularVelocity().length();
    // Scales the spin without changing its axis: 30 rad/s is halved to 15.
    if (spin > fastestSpin) bullet_.setAngularVelocity(bullet_.getAngularVelocity() * (fastestSpin / spin));
    simulation_.world.bullet().updateSingleAabb(&bullet_);
    atRest_ = false;
    show(1);
}

// Bullet's own continuous detection skips compound bodies. A body whose core has crossed a surface is put
// back against it with its speed intact, so that the next step finds an ordinary collision.
void DynamicBody::undoTunnelling() {
    const Vec3 from = pointOn(previous_, core_);
    const Vec3 to = pointOn(frame_, core_);
    const float travel = glm::distance(from, to);
    // Besides skipping short moves, this keeps the division by travel below away from zero.
    if (coreRadius_ <= 0 || travel < coreRadius_ / 2) return;

    const bool sceneryOnly = owner_.collisionDetection_ == CollisionDetection::Discrete;
    const auto blocks = [&](const Occupant& other, const Collider& /*collider*/) {
        return &other != this && (!sceneryOnly || other.motion() == Motion::Scenery) &&
               simulation_.world.collide(*this, other);
    };
    const auto hit = simulation_.world.cast({from, (to - from) / travel}, 0, travel, blocks);
    if (!hit) return;
    constexpr float justTouching = 0.9F;
    // Moves the core's centre to 0.9 radii from the surface, so that it overlaps slightly. With a
    // radius of 0.2 m, a fall from 1 m above a floor to 1 m below ends at 0.18 m above.
    frame_.position += hit->point + hit->normal * (coreRadius_ * justTouching) - to;
    placeBullet();
}

Vec3 DynamicBody::shownCenterOfMass() {
    simulation_.settle();
    return pointOn(object_.pose(), centerOfMass_);
}

Vec3 DynamicBody::closestPoint(const Vec3& point) const {
    // Starting from the centre of mass gives a body without colliders an answer too.
    Vec3 best = pointOn(object_.pose(), centerOfMass_);
    for (const Collider* collider : colliders_) {
        const Vec3 closest = collider->closestPoint(point);
        if (glm::distance(closest, point) < glm::distance(best, point)) best = closest;
    }
    return best;
}

}  // namespace holdout
