#pragma once

#include "platform/navigation/walkable_area.h"
#include "platform/shooter/character/movement.h"

namespace holdout {

class RigidBody;

/// Moves a character over the walkable area of the scene's navigation, sliding along what is in the way. It
/// never leaves the area and is never stuck on a corner, which suits a crowd: its rigid body, if it has one,
/// is kinematic and only shows others its speed. Crowd members keep a little apart.
class GroundMovement : public Movement {
public:
    float personalSpace = 0.7F;  ///< m between the centres of two members of a crowd.

    Vec3 velocity() const override { return velocity_; }

    static void describe(Description<GroundMovement>& description);

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onFixedUpdate() override;

    Ref<RigidBody> body_;
    WalkableArea::Foothold foothold_;
    Vec3 velocity_{0};
    bool inCrowd_ = false;
};

}  // namespace holdout
