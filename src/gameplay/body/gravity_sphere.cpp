/*
 * Applies a radial force to the bodies inside a sphere and, if asked, turns them so that their up
 * points away from the centre. onUpdate runs one step through Change, which also hands back the
 * colliders it found; the same list then serves to align characters, without a second search. The
 * alignment distance splits the work: rigid bodies are turned beyond it, characters are set within
 * it. Both steps scale with the frame's time.
 */
#include "gameplay/body/gravity_sphere.h"

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/description.h"
#include "platform/shooter/character/character.h"
#include "platform/shooter/character/movement.h"

namespace holdout::Zavtor::GravitySwitchSystem {
namespace {

constexpr float atCentre = 1e-5F;  // m: nearer than this a body has no way to be pushed
constexpr float forceScale = 100;  // the field's force is given in hundredths
const Color reachFill{0, 1, 0, 0.1F};
const Color reachWire{0.5F, 1, 0.5F, 0.3F};
const Color alignFill{1, 0, 0, 0.1F};
const Color alignWire{1, 0.5F, 0.5F, 0.3F};

}  // namespace

// Falls off with the distance, not its square. A mass of 1 at 5 m in a radius of 10 with a force
// of 9.8 gives 1 / 50 * 9.8 * 100 = 19.6, and at 10 m half of that.
float GravitySphere::pull(float mass, float distance, float radius, float force) {
    // Guards the division below, which would grow without bound as the distance nears zero.
    if (distance <= atCentre) return 0;
    return mass / (distance * radius) * force * forceScale;
}

void GravitySphere::Change(Physics& physics, float seconds, Vec3 GravityCenterPosition, float Radious,
                           float GravityForce, bool AlignRigidBodies, float DistanceToStopAligning,
                           float AlingForce) {
    // For callers that do not need the colliders; the list is dropped on return.
    std::vector<Ref<Collider>> found;
    Change(physics, seconds, GravityCenterPosition, found, Radious, GravityForce, AlignRigidBodies,
           DistanceToStopAligning, AlingForce);
}

void GravitySphere::Change(Physics& physics, float seconds, Vec3 GravityCenterPosition,
                           std::vector<Ref<Collider>>& rblist, float Radious, float GravityForce,
                           bool AlignRigidBodies, float DistanceToStopAligning, float AlingForce) {
    const Vec3 centre = GravityCenterPosition;
    // Replaces whatever the caller's list held. Triggers are included, so a body whose only
    // collider is a trigger feels the field too.
    rblist = physics.overlapSphere(centre, Radious, {LayerMask::all(), Triggers::Include});
    for (const Ref<Collider>& collider : rblist) {
        if (!collider) continue;
        Object& held = collider->object();
        RigidBody* body = held.find<RigidBody>();
        // The rigid body is looked for on the collider's own object, so a collider on a child
        // without one is passed over.
        if (body == nullptr) continue;
        const float d = glm::distance(centre, held.position());
        // A unit vector away from the centre, or zero where there is no direction to normalise.
        // With a negative force the push below is turned inward.
        const Vec3 away = d > atCentre ? (held.position() - centre) / d : Vec3{0};
        body->push(away * pull(body->mass(), d, Radious, GravityForce) * seconds);
        // A character stands by its own up, which the field sets from close by; turning its body as well
        // would tilt it against that.
        if (d > DistanceToStopAligning && AlignRigidBodies && d > atCentre &&
            held.find<Character>() == nullptr) {
            // The same falloff as in pull, without the force. A mass of 1 at 8 m in a radius of 10
            // gives 0.0125; with an align force of 35 and a frame of 0.02 s, the body turns
            // 0.00875 of the way.
            const float k = body->mass() / (d * Radious);
            const Quat rotation = held.rotation();
            // The shortest turn that brings the body's up onto the outward direction, applied
            // after its present rotation, so its heading changes no more than that turn requires.
            const Quat upright = rotationBetween(held.up(), away) * rotation;
            held.setRotation(glm::slerp(rotation, upright, clamp01(k * AlingForce * seconds)));
        }
    }
}

void GravitySphere::onUpdate() {
    Physics& physics = system<Physics>();
    const Vec3 centre = object().position();
    std::vector<Ref<Collider>> found;
    Change(physics, time().delta(), centre, found, Radious, Force, AlignRigidbodies, DistanceToStopAligning,
           AlignForce);
    if (!AlignZavtorCharacters) return;
    for (const Ref<Collider>& collider : found) {
        if (!collider) continue;
        Character* character = collider->object().find<Character>();
        const Vec3 at = collider->object().position();
        // The strict opposite of the test for bodies: at exactly the alignment distance neither is
        // turned.
        if (character == nullptr || glm::distance(at, centre) >= DistanceToStopAligning) continue;
        // The way from the centre to it, which the character follows for as long as the field holds it.
        character->movement().standAround(centre);
    }
}

void GravitySphere::onDrawDebug(DebugDrawing& drawing) {
    const Vec3 centre = object().position();
    drawing.sphere(centre, Radious, reachFill, DebugDrawing::Style::Solid);
    drawing.sphere(centre, Radious, reachWire, DebugDrawing::Style::Wire);
    drawing.sphere(centre, DistanceToStopAligning, alignFill, DebugDrawing::Style::Solid);
    drawing.sphere(centre, DistanceToStopAligning, alignWire, DebugDrawing::Style::Wire);
}

void GravitySphere::describe(Description<GravitySphere>& description) {
    description.field("Activated", &GravitySphere::Activated)
        .field("Radious", &GravitySphere::Radious)
        .field("Force", &GravitySphere::Force)
        .field("AlignRigidbodies", &GravitySphere::AlignRigidbodies)
        .field("AlignForce", &GravitySphere::AlignForce)
        .field("DistanceToStopAligning", &GravitySphere::DistanceToStopAligning)
        .field("AlignZavtorCharacters", &GravitySphere::AlignZavtorCharacters);
}

}  // namespace holdout::Zavtor::GravitySwitchSystem
