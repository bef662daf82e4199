/*
 * Carries out a blast in two stages around the object's position. Explode queues the push, then at
 * once goes through the CharacterLayer colliders in reach, setting off bombs and dealing damage
 * that falls with distance. A character is hurt only if a cast from the blast reaches it; other
 * health needs no clear line. The push makes its own search over all layers when it runs, so it
 * acts on the bodies present by then.
 */
#include "gameplay/destruction/explosion_bom.h"

#include <cmath>

#include "gameplay/destruction/bomb_body.h"
#include "gameplay/destruction/destructible.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/description.h"
#include "platform/shooter/character/character.h"

namespace holdout::Zavtor::PhysicsScripts {
namespace {

constexpr float pushDelay = 0.1F;        // game seconds
constexpr float sightLineSeconds = 2;    // of the debug line
constexpr float pastObstacle = 0.01F;    // m
constexpr int mostObstaclesSkipped = 8;  // pieces of the barrel between the blast and a victim
constexpr float touching = 0.05F;        // m from a body within which a blast counts as inside it

const Color sightLine{1, 1, 0, 1};
const Color reach{1, 0, 0, 1};

/// What the blast sees through: the barrel that it came from, and its pieces.
bool isSeenThrough(const Object& object) {
    // A destructible that is still whole blocks the blast; it lets the blast through once
    // fractured or doomed.
    const auto* broken = object.findInParents<DestructibleSystem::Destructible>();
    return object.isDoomed() || (broken != nullptr && broken->IsFractured);
}

}  // namespace

void ExplosionBom::onStart() {
    if (ExplodeOnAwake) Explode();
}

// Falls in a straight line to a tenth: a damage of 100 with a radius of 5 gives 55 at 2.5 and 10
// at 5. The clamp holds that tenth beyond the edge, since a collider can touch the sphere while
// its object's position lies outside. The radius must not be zero.
float ExplosionBom::falloff(float Damage, float radius, float d) {
    const float t = clamp01(d / radius);
    return Damage + (Damage / 10 - Damage) * t;
}

float ExplosionBom::damageAt(const Vec3& position) const {
    const float whole = falloff(Damage, ExplosionRadious, glm::distance(position, object().position()));
    // The largest float below 2^31, so that a huge damage stays a whole number in range.
    constexpr float largest = 2147483520.0F;
    // The fraction is dropped, not rounded: 100 with a radius of 5 comes to 76.6 at 1.3 and is
    // dealt as 76.
    return std::trunc(std::min(whole, largest));
}

void ExplosionBom::Explode() {
    // Queued before the early return below, so a blast that hurts nobody still pushes. The fields
    // are read when the push runs, not now.
    callAfter("doExplosionForce", pushDelay, [this] { doExplosionForce(); });
    // With no reach there is nobody to hurt, and the fall-off would divide by zero.
    if (!DamageCharacters || ExplosionRadious <= 0) return;
    Physics& physics = system<Physics>();
    for (const Ref<Collider>& collider :
         physics.overlapSphere(object().position(), ExplosionRadious, {CharacterLayer, Triggers::Ignore})) {
        if (!collider) continue;
        Object& struck = collider->object();
        Character* brain = struck.find<Character>();
        Health* health = struck.find<Health>();
        if (auto* bomb = struck.find<DestructibleSystem::DestructibleBodyBom>()) bomb->FractureThisObject();
        if (brain != nullptr) {
            hurt(*brain);
        } else if (health != nullptr) {
            health->damage(damageAt(health->object().position()));
        }
    }
}

void ExplosionBom::hurt(Character& character) {
    debugDrawing().line(character.object().position(), object().position(), sightLine, sightLineSeconds);
    if (canSee(character)) character.takeDamage(damageAt(character.object().position()));
}

// Follows a line from the blast to the character's spine, stepping past see-through pieces until
// it meets the character or something solid.
bool ExplosionBom::canSee(const Character& character) {
    Physics& physics = system<Physics>();
    const Vec3 target = character.spine().position();
    Vec3 from = object().position();
    // A cast leaves out what it starts in: a blast inside the character's own body meets it at once.
    if (const Collider* body = character.collider();
        body != nullptr && glm::distance(body->closestPoint(from), from) < touching) {
        return true;
    }
    for (int skipped = 0; skipped < mostObstaclesSkipped; ++skipped) {
        // Bones are left out because only a hit on the character's own object counts below; a limb
        // that is a separate object would end the search.
        const auto hit = physics.linecast(
            from, target, {LayerMask::all().without(layer::bone), Triggers::Ignore, &object()});
        if (!hit) return false;
        if (&hit->object() == &character.object()) return true;
        if (!isSeenThrough(hit->object())) return false;
        // The next cast starts a centimetre beyond the hit, towards the spine, so that it does not
        // meet the same surface point again.
        from = hit->point + directionOf(target - from) * pastObstacle;
    }
    // Eight see-through hits in a row use up the casts, and the character goes unhurt.
    return false;
}

void ExplosionBom::doExplosionForce() {
    pushAll(ExplosionForce, ExplosionUpForce, ExplosionRadious, Push::Impulse);
}

// The parameters hide the fields of the same names, so the component's own settings play no part
// here.
void ExplosionBom::AddExplode(float ExplosionForce, float ExplosionUpForce, float ExplosionRadious) {
    pushAll(ExplosionForce, ExplosionUpForce, ExplosionRadious, Push::Force);
}

void ExplosionBom::pushAll(float force, float up, float radius, Push kind) {
    const Vec3 center = object().position();
    for (const Ref<Collider>& collider :
         system<Physics>().overlapSphere(center, radius, {LayerMask::all(), Triggers::Include})) {
        if (!collider) continue;
        if (RigidBody* body = collider->object().find<RigidBody>(); body != nullptr && !body->isKinematic()) {
            body->pushByExplosion(force, center, radius, up, kind);
        }
    }
}

void ExplosionBom::onDrawDebug(DebugDrawing& drawing) {
    drawing.sphere(object().position(), ExplosionRadious, reach, DebugDrawing::Style::Wire);
}

void ExplosionBom::describe(Description<ExplosionBom>& description) {
    description.field("ExplodeOnAwake", &ExplosionBom::ExplodeOnAwake)
        .field("ExplosionForce", &ExplosionBom::ExplosionForce)
        .field("ExplosionUpForce", &ExplosionBom::ExplosionUpForce)
        .field("ExplosionRadious", &ExplosionBom::ExplosionRadious)
        .field("DamageCharacters", &ExplosionBom::DamageCharacters)
        .field("CharacterLayer", &ExplosionBom::CharacterLayer)
        .field("Damage", &ExplosionBom::Damage)
        .handler("Explode", &ExplosionBom::Explode)
        .handler("doExplosionForce", &ExplosionBom::doExplosionForce)
        .handler("AddExplode", &ExplosionBom::AddExplode);
}

}  // namespace holdout::Zavtor::PhysicsScripts
