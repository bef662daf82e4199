#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace holdout {

class DynamicBody;
class Follower;
class Simulation;

/// A collider's place in the simulation: among the bones, in a dynamic body, or as followers of its object.
class ColliderState {
public:
    ColliderState(Collider& collider, Simulation& simulation);
    ~ColliderState();

    /// Only for a collider that has been running.
    static ColliderState& of(const Collider& collider) { return *collider.state_; }

    /// Placing waits for the next query or step, by when the body that it belongs to is running too.
    void requestPlace();
    void place();
    void withdraw();

    /// Brings the followers to where the object is now.
    void follow();

    /// Colliders are numbered as they first run, which orders their contacts.
    std::uint32_t number() const { return number_; }
    /// Whether anything listens to its contacts.
    bool isHeard();
    RigidBody* body() const { return body_.get(); }

private:
    void placeFollowers();

    Collider& collider_;
    Simulation& simulation_;
    std::uint32_t number_;
    std::uint32_t poseRevision_ = 0;
    bool waiting_ = false;
    bool amongBones_ = false;
    bool indexed_ = false;
    bool heard_ = false;
    std::size_t componentsAsked_ = 0;
    Ref<RigidBody> body_;
    DynamicBody* partOf_ = nullptr;
    std::vector<std::unique_ptr<Follower>> followers_;
    std::vector<ColliderState*>* listedIn_ = nullptr;
};

}  // namespace holdout
