/*
 * Flies a bullet step by step and settles what its hit does. Each physics step asks sweep() for
 * the first thing on the stretch ahead. A clear stretch moves the bullet on and adds to
 * `travelled_`, which ends the flight at `range`. A hit passes on the collision and the damage,
 * pushes a corpse, shows an effect, reports the player's shots and destroys the bullet.
 */
#include "platform/shooter/items/projectile.h"

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/description.h"
#include "platform/shooter/character/character.h"
#include "platform/shooter/health/body_part.h"
#include "platform/shooter/health/hit_reports.h"
#include "platform/shooter/player/player_lookup.h"
#include "platform/shooter/ragdoll/ragdoll_controller.h"

namespace holdout {
namespace {

constexpr float corpseShove = 6;  // kg: a bullet's push, in m/s, moves a limb as if it weighed this much

/// A bone carries no tag of its own: a hit on it is a hit on the figure that it belongs to.
const Object& taggedOwner(const Object& struck) {
    // If nothing up the chain has a tag, the struck object itself is returned, and the report then
    // carries an empty tag.
    for (const Object* each = &struck; each != nullptr; each = each->parent()) {
        if (!each->tag().empty()) return *each;
    }
    return struck;
}

}  // namespace

void Projectile::onFixedUpdate() {
    const float speed = glm::length(velocity);
    // A bullet without speed has to end here, because its direction is found below by dividing by
    // the speed.
    if (speed <= 0 || travelled_ >= range) {
        object().destroy();
        return;
    }
    if (RigidBody* body = object().find<RigidBody>()) body->setVelocity(velocity);
    const Vec3 from = object().position();
    // At 300 m/s and a step of 0.02 s the stretch is 6 m; after 198 of 200 m it is cut to the 2 m
    // that remain.
    const float stretch = std::min(speed * time().delta(), range - travelled_);
    const auto hit = sweep({from, velocity / speed}, stretch);
    if (!hit) {
        object().setPosition(from + velocity / speed * stretch);
        travelled_ += stretch;
        return;
    }

    object().setPosition(hit->point);
    Object& struck = hit->object();
    Physics::deliverHit(object(), *hit);
    const float dealt = damageObject(struck, {damage, hit->point, velocity / speed * push});
    const bool isCorpse = struck.layer() == layer::corpse || struck.layer() == layer::corpseAtRest;
    if (auto* ragdoll = isCorpse ? struck.findInParents<RagdollController>() : nullptr) {
        // As an impulse it moves light limbs more: a `push` of 2 gives 12 kg m/s, worth 4.8 m/s to
        // an upper arm of 2.5 kg but 1.5 m/s to an upper leg of 8 kg, before the joints pull.
        ragdoll->strike(*hit->collider, velocity / speed * (push * corpseShove), hit->point);
    }
    constexpr float effectSeconds = 2;
    const Template& effect = dealt > 0 ? wound : impact;
    if (effect) effect.copy(hit->point, rotationBetween(worldUp, hit->normal)).destroyAfter(effectSeconds);
    if (shooter && shooter->hasTag(playerTag)) {
        // A hit that hurts nobody is reported too, with a zero point in place of the place struck.
        system<HitReports>().landed.raise(
            {taggedOwner(struck).tag(), dealt > 0 ? hit->point : Vec3{0}, dealt});
    }
    object().destroy();
}

std::optional<RayHit> Projectile::sweep(const Ray& ray, float length) const {
    Physics& physics = system<Physics>();
    const QueryFilter filter{hitMask, Triggers::Ignore, shooter.get()};
    // The default `hitMask` leaves bones out, so the boxes need a query of their own.
    const QueryFilter boxes{LayerMask::of({layer::bone}), Triggers::Ignore, shooter.get()};
    // A capsule that the line crosses between the boxes is passed through: a cast leaves out what it starts
    // in.
    constexpr int mostCapsules = 4;
    constexpr float intoCapsule = 0.01F;  // m
    Vec3 from = ray.origin;
    for (int crossed = 0; crossed < mostCapsules; ++crossed) {
        const float left = length - glm::distance(from, ray.origin);
        auto hit = physics.raycast({from, ray.direction}, left, filter);
        const Character* victim = hit ? hit->object().findInParents<Character>() : nullptr;
        // Scenery, a character without hit boxes and any collider other than the character's
        // capsule count as they are.
        if (victim == nullptr || !victim->hasHitBoxes() || hit->collider.get() != victim->collider())
            return hit;
        // The diagonal of the capsule's bounds, which no straight way through it exceeds:
        // half-sizes of 0.3, 0.9 and 0.3 m give about 1.99 m.
        const float across = glm::length(victim->collider()->bounds().extents) * 2;
        // From where the bullet is, for an arm that reaches out of the capsule.
        auto box = physics.raycast({from, ray.direction}, std::min(hit->distance + across, left), boxes);
        if (box && box->object().isWithin(victim->object())) {
            box->distance += glm::distance(from, ray.origin);
            return box;
        }
        from = hit->point + ray.direction * intoCapsule;
    }
    // After four capsules crossed without a box, the rest of the stretch counts as clear.
    return std::nullopt;
}

void Projectile::describe(Description<Projectile>& description) {
    description.field("velocity", &Projectile::velocity)
        .field("damage", &Projectile::damage)
        .field("push", &Projectile::push)
        .field("range", &Projectile::range)
        .field("hitMask", &Projectile::hitMask)
        .field("shooter", &Projectile::shooter)
        .field("impact", &Projectile::impact)
        .field("wound", &Projectile::wound);
}

}  // namespace holdout
