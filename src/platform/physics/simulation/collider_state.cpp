/*
 * Moves a collider into and out of the simulation. requestPlace queues it; place later files it
 * among the bones, attaches it to a dynamic body, or gives it followers and lists it as carried or
 * scenery. withdraw undoes that, and follow keeps the followers in step with the object.
 */
#include "platform/physics/simulation/collider_state.h"

#include "platform/physics/contact_listener.h"
#include "platform/physics/simulation/dynamic_body.h"
#include "platform/physics/simulation/follower.h"
#include "platform/physics/simulation/simulation.h"

namespace holdout {

ColliderState::ColliderState(Collider& collider, Simulation& simulation)
    : collider_(collider), simulation_(simulation), number_(simulation.nextColliderNumber++) {}

ColliderState::~ColliderState() {
    // The body and the list hold on to this collider and must let go before it is gone.
    withdraw();
}

void ColliderState::requestPlace() {
    if (waiting_ || amongBones_) return;
    waiting_ = true;
    simulation_.unplaced.emplace_back(collider_);
}

void ColliderState::place() {
    waiting_ = false;
    // The collider may have stopped since it was queued. The flag is cleared before this, so that
    // a later request can queue it again.
    if (!collider_.isRunning()) return;
    if (collider_.object().layer() == layer::bone) {
        amongBones_ = true;
        // The index keeps a bone for good and passes it by while it is on another layer.
        if (!std::exchange(indexed_, true)) simulation_.bones.add(collider_);
        return;
    }
    body_ = collider_.body();
    // The body may be another one than before, so isHeard has to look again.
    componentsAsked_ = 0;
    // A trigger gets followers even on a simulated body, since it must not become part of the
    // solid.
    partOf_ = body_ && !collider_.isTrigger() ? DynamicBody::of(*body_) : nullptr;
    if (partOf_ != nullptr) {
        partOf_->attach(collider_);
    } else {
        placeFollowers();
        listedIn_ = body_ ? &simulation_.carried : &simulation_.scenery;
        listedIn_->push_back(this);
    }
}

void ColliderState::placeFollowers() {
    const auto motion = body_ ? Occupant::Motion::Carried : Occupant::Motion::Scenery;
    followers_.clear();
    for (const Shape& shape : collider_.shapes()) {
        followers_.push_back(std::make_unique<Follower>(simulation_.world, collider_, shape, motion));
    }
    // Noted here so that follow does not move fresh followers again.
    poseRevision_ = collider_.object().poseRevision();
}

void ColliderState::withdraw() {
    amongBones_ = false;
    // Each pointer is emptied as it is used, so a second withdraw does nothing.
    if (partOf_ != nullptr) std::exchange(partOf_, nullptr)->detach(collider_);
    if (listedIn_ != nullptr) std::erase(*std::exchange(listedIn_, nullptr), this);
    followers_.clear();
}

void ColliderState::follow() {
    const Object& object = collider_.object();
    // A new layer does not show in the pose revision, so it is checked first.
    if (!followers_.empty() && followers_.front()->layer() != object.layer()) return placeFollowers();
    if (poseRevision_ == object.poseRevision()) return;
    poseRevision_ = object.poseRevision();
    for (std::size_t i = 0; i < followers_.size(); ++i) {
        // A follower that cannot take the new shape has all of them rebuilt.
        if (!followers_[i]->moveTo(collider_.worldShape(i))) return placeFollowers();
    }
}

bool ColliderState::isHeard() {
    const Object& own = collider_.object();
    const Object& whole = body_ ? body_->object() : own;
    // Components are only ever added, so the answer holds for as long as their number does.
    const std::size_t components = own.components().size() + whole.components().size();
    if (components != componentsAsked_) {
        componentsAsked_ = components;
        heard_ = own.find<ContactListener>() != nullptr || whole.find<ContactListener>() != nullptr;
    }
    return heard_;
}

}  // namespace holdout
