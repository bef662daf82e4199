/*
 * Paces the blows of a hand weapon and deals their damage. use() begins a blow and schedules
 * strike() for the end of the wind-up; strike() then hurts what it finds in a sphere in front of
 * the holder. stow() cancels a scheduled strike, so a weapon put away in mid-swing hurts nobody.
 * `nextBlow_` holds the pace and `striking_` marks the wind-up.
 */
#include "platform/shooter/items/melee_weapon.h"

#include <set>

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/effects/trail.h"
#include "platform/scene/description.h"
#include "platform/shooter/character/character.h"
#include "platform/shooter/character/movement.h"
#include "platform/shooter/health/hit_reports.h"
#include "platform/shooter/player/player_lookup.h"

namespace holdout {
namespace {

constexpr float strikeHeight = 1.1F;  // m above the feet
constexpr float victimSlowdownSeconds = 0.3F;
constexpr float trailFadeSeconds = 0.3F;

}  // namespace

void MeleeWeapon::onCreate() {
    Item::onCreate();
    if (!trail) trail = object().find<Trail>();
}

void MeleeWeapon::use(const ItemInputs& inputs) {
    const bool asked = inputs.melee || inputs.shootHeld || inputs.shootPressed;
    const double now = time().now();
    // A held button repeats blows at the weapon's own pace: with `blowSeconds` at 1, a blow begun
    // at 10.0 s turns requests down until 11.0 s.
    if (!asked || now < nextBlow_ || holder() == nullptr || !holder()->canAct()) return;
    nextBlow_ = now + blowSeconds;
    striking_ = true;
    holder()->playAction(swing, animation_layer::action);
    if (trail) trail->activate();
    callAfter("strike", windUpSeconds, [this] { strike(); });
    announceUse();
}

// `nextBlow_` is kept, so putting the weapon away and drawing it again does not shorten the wait.
void MeleeWeapon::stow() {
    cancelCalls("strike");
    striking_ = false;
    if (trail) trail->deactivate();
}

void MeleeWeapon::strike() {
    striking_ = false;
    if (trail) trail->stopSmoothly(trailFadeSeconds);
    Character* attacker = holder();
    // The holder may have died during the wind-up, and a dead attacker lands nothing.
    if (attacker == nullptr || attacker->isDead()) return;
    ++blows_;
    const Object& body = attacker->object();
    // For an upright holder the defaults put the centre 1.1 m up and 1.5 m ahead; with a radius of
    // 0.7 m the sphere reaches from 0.8 to 2.2 m in front.
    const Vec3 center = body.position() + worldUp * strikeHeight + flattened(body.forward()) * reach;
    std::set<const Health*> hurt;
    for (const Ref<Collider>& collider :
         system<Physics>().overlapSphere(center, width, {targets, Triggers::Ignore, &body})) {
        if (!collider) continue;
        Object& struck = collider->object();
        Health* victim = struck.findInParents<Health>();
        // One figure may have several colliders in the sphere. The set holds each `Health` already
        // tried, so a blow damages it once at most.
        if (victim == nullptr || victim->isDead() || !hurt.insert(victim).second) continue;
        if (!victim->damage({damage, collider->closestPoint(center), Vec3{0}})) continue;
        if (Character* hit = victim->object().find<Character>())
            hit->movement().slowDown(stagger, victimSlowdownSeconds);
        if (body.hasTag(playerTag))
            system<HitReports>().landed.raise({victim->object().tag(), center, damage});
    }
}

void MeleeWeapon::describe(Description<MeleeWeapon>& description) {
    description.extends<Item>()
        .field("health", &MeleeWeapon::health)
        .field("damage", &MeleeWeapon::damage)
        .field("reach", &MeleeWeapon::reach)
        .field("width", &MeleeWeapon::width)
        .field("windUpSeconds", &MeleeWeapon::windUpSeconds)
        .field("blowSeconds", &MeleeWeapon::blowSeconds)
        .field("stagger", &MeleeWeapon::stagger)
        .field("swing", &MeleeWeapon::swing)
        .field("targets", &MeleeWeapon::targets)
        .field("trail", &MeleeWeapon::trail)
        .readOnly("isWindingUp", &MeleeWeapon::isWindingUp)
        .readOnly("blowsStruck", &MeleeWeapon::blowsStruck);
}

}  // namespace holdout
