#include "platform/shooter/items/projectile.h"

#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/description.h"
#include "platform/shooter/health/body_part.h"
#include "platform/shooter/health/hit_reports.h"
#include "platform/shooter/player/player_lookup.h"

namespace holdout {

void Projectile::onFixedUpdate() {
    const float speed = glm::length(velocity);
    if (speed <= 0 || travelled_ >= range) {
        object().destroy();
        return;
    }
    if (RigidBody* body = object().find<RigidBody>()) body->setVelocity(velocity);
    const Vec3 from = object().position();
    const float stretch = std::min(speed * time().delta(), range - travelled_);
    const QueryFilter filter{hitMask, Triggers::Ignore, shooter.get()};
    const auto hit = system<Physics>().raycast({from, velocity / speed}, stretch, filter);
    if (!hit) {
        object().setPosition(from + velocity / speed * stretch);
        travelled_ += stretch;
        return;
    }

    object().setPosition(hit->point);
    Object& struck = hit->object();
    Physics::deliverHit(object(), *hit);
    const float dealt = damageObject(struck, {damage, hit->point, velocity / speed * push});
    if (shooter && shooter->hasTag(playerTag)) {
        system<HitReports>().landed.raise({struck.tag(), dealt > 0 ? hit->point : Vec3{0}, dealt});
    }
    object().destroy();
}

void Projectile::describe(Description<Projectile>& description) {
    description.field("velocity", &Projectile::velocity)
        .field("damage", &Projectile::damage)
        .field("push", &Projectile::push)
        .field("range", &Projectile::range)
        .field("hitMask", &Projectile::hitMask)
        .field("shooter", &Projectile::shooter);
}

}  // namespace holdout
