/*
 * Sets off a blast once, by fuse or by call. The explode method collects the colliders within the
 * radius, deals damage through hurt, fractures what can break, wakes resting corpses and pushes
 * loose bodies. Then it leaves its effect behind, raises its event and destroys its own object.
 */
#include "platform/shooter/combat/explosion.h"

#include <algorithm>
#include <set>

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/description.h"
#include "platform/shooter/character/character.h"
#include "platform/shooter/combat/fracturable.h"
#include "platform/shooter/ragdoll/ragdoll_controller.h"

namespace holdout {

void Explosion::onStart() {
    // A fuse of 0 still goes through the timer; only a negative one leaves the blast to a call.
    if (fuseSeconds >= 0) callAfter("explode", fuseSeconds, [this] { explode(); });
}

void Explosion::explode() {
    if (exploded_) return;
    // Set before anything is hurt, since a listener to the damage may call explode again.
    exploded_ = true;
    const Vec3 center = object().position() + worldUp * 0.1F;
    // One victim can own several colliders. These sets let each Health be hurt, and each body be
    // pushed, once per blast.
    std::set<const Health*> wounded;
    std::set<const RigidBody*> pushed;
    for (const Ref<Collider>& collider :
         system<Physics>().overlapSphere(center, radius, {targets, Triggers::Ignore, &object()})) {
        if (!collider) continue;
        Object& struck = collider->object();
        if (Health* health = struck.findInParents<Health>();
            health != nullptr && wounded.insert(health).second) {
            hurt(*health, center);
        }
        if (Fracturable* breakable = struck.find<Fracturable>()) breakable->fracture();
        // A body lying still is held as a pose until something wakes it.
        if (struck.layer() == layer::corpseAtRest) {
            // Waking comes before the body is tested below, so that the kinematic check sees its
            // state after the wake.
            if (auto* ragdoll = struck.findInParents<RagdollController>()) ragdoll->wake();
        }
        // A character is knocked back through its damage instead.
        RigidBody* body = collider->body();
        const bool isCharacter = body != nullptr && body->object().find<Character>() != nullptr;
        if (body != nullptr && !body->isKinematic() && !isCharacter && pushed.insert(body).second) {
            // Multiplying by mass makes the speed gained independent of it: at force 9 a body of
            // 80 kg gets an impulse of 720, which is 9 m/s before falloff.
            body->pushByExplosion(force * body->mass(), center, radius, lift, Push::Impulse);
        }
    }
    if (effect) effect.copy(object().position()).destroyAfter(3);
    exploded.raise();
    object().destroy();
}

void Explosion::hurt(Health& health, const Vec3& center) const {
    const Character* character = health.object().find<Character>();
    const Vec3 aimed = character != nullptr ? character->spine().position() : health.object().position();
    const auto blocked = system<Physics>().linecast(center, aimed, {cover, Triggers::Ignore, &object()});
    // A hit on the victim's own object or one below it does not count as cover, or a wall with
    // Health would shield itself.
    if (blocked && !blocked->object().isWithin(health.object())) return;

    const Vec3 away = health.object().position() - center;
    // Clamped because the overlap goes by colliders while this measures to the object's position,
    // which may lie beyond the radius. With radius 6, damage 150 and force 9, a distance of 3
    // gives a share of 0.5, so 82.5 damage and a push of 4.5 m/s.
    const float share = clamp01(glm::length(away) / radius);
    const Vec3 push = directionOf(flattened(away)) * force * (1 - share);
    health.damage({damage + (damage / 10 - damage) * share, center, push});
}

void Explosion::describe(Description<Explosion>& description) {
    description.field("fuseSeconds", &Explosion::fuseSeconds)
        .field("radius", &Explosion::radius)
        .field("damage", &Explosion::damage)
        .field("force", &Explosion::force)
        .field("lift", &Explosion::lift)
        .field("targets", &Explosion::targets)
        .field("cover", &Explosion::cover)
        .field("effect", &Explosion::effect)
        .field("exploded", &Explosion::exploded)
        .handler("explode", &Explosion::explode);
}

}  // namespace holdout
