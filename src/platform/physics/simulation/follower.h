#pragma once

#include <memory>

#include "platform/physics/simulation/occupant.h"

class btConvexShape;

namespace holdout {

class BulletWorld;

/// One solid of a collider that the simulation does not move: scenery, a trigger or part of a kinematic body.
class Follower final : public Occupant {
public:
    Follower(BulletWorld& world, Collider& collider, const Shape& shape, Motion motion);
    ~Follower();

    /// False if the size has changed as well, which takes a new follower.
    bool moveTo(const Shape& shape);

private:
    void setFrame(const Shape& shape);

    BulletWorld& world_;
    std::unique_ptr<btConvexShape> form_;
    btCollisionObject bullet_;
};

}  // namespace holdout
