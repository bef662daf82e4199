#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/simulation/bone_index.h"
#include "platform/physics/simulation/bullet_world.h"
#include "platform/physics/simulation/collider_state.h"
#include "platform/physics/simulation/contact_tracker.h"

namespace holdout {

/// All that the physics of a scene holds, and the order of a step. Colliders and bodies list themselves here.
class Simulation {
public:
    /// Places the colliders and rebuilds the bodies that have changed. Every query and step begins with it.
    void settle() {
        if (!unplaced.empty() || hasStaleBodies) applyChanges();
    }

    /// Takes up whatever game code has moved.
    void followObjects();
    void step();
    /// Puts the objects of the dynamic bodies that share of the way through the last step.
    void showPoses(float share);

    BulletWorld world;
    BoneIndex bones;
    std::vector<DynamicBody*> bodies;
    std::vector<ColliderState*> scenery;
    std::vector<ColliderState*> carried;
    std::vector<Ref<Collider>> unplaced;
    bool hasStaleBodies = false;
    int runningBodies = 0;
    std::uint32_t nextColliderNumber = 0;

private:
    void applyChanges();
    void wakeDisturbed();

    ContactTracker contacts_;
};

}  // namespace holdout
