#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace holdout {
class Collider;
class Physics;
}  // namespace holdout

namespace holdout::Zavtor::GravitySwitchSystem {

/// A spherical field round its object: it pushes bodies by their mass, turns them to stand on it from
/// afar, and, up close, sets the up direction of the characters inside.
class GravitySphere : public Component {
public:
    bool Activated = false;  ///< Read by nothing; kept for the designers.
    float Radious = 10;      ///< m
    float Force = 9.8F;      ///< A positive force pushes away; attraction takes a negative one.
    bool AlignRigidbodies = false;
    float AlignForce = 35;
    float DistanceToStopAligning = 5;  ///< m: bodies are turned beyond it, characters within it.
    bool AlignZavtorCharacters = false;

    /// One step of the field for any centre and values; `seconds` is the frame's time.
    static void Change(Physics& physics, float seconds, Vec3 GravityCenterPosition, float Radious,
                       float GravityForce, bool AlignRigidBodies, float DistanceToStopAligning,
                       float AlingForce);
    static void Change(Physics& physics, float seconds, Vec3 GravityCenterPosition,
                       std::vector<Ref<Collider>>& rblist, float Radious, float GravityForce,
                       bool AlignRigidBodies, float DistanceToStopAligning, float AlingForce);
    /// The force on a body of `mass` at `distance`, per second of the frame; none at the very centre.
    static float pull(float mass, float distance, float radius, float force);

    static void describe(Description<GravitySphere>& description);

private:
    void onUpdate() override;
    void onDrawDebug(DebugDrawing& drawing) override;
};

}  // namespace holdout::Zavtor::GravitySwitchSystem
