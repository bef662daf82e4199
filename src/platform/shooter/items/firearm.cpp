/*
 * Turns the holder's inputs into shots and reloads. Each call to use first completes a reload that
 * has run its time, then starts one if asked, and otherwise fires the shots that have fallen due.
 * A shot spends one bullet from the magazine and launches one projectile per pellet, which carries
 * the gun's damage and range with it. A reload moves bullets only when it finishes, not when it
 * starts.
 */
#include "platform/shooter/items/firearm.h"

#include <algorithm>

#include "platform/physics/rigid_body.h"
#include "platform/scene/description.h"
#include "platform/shooter/character/aiming.h"
#include "platform/shooter/character/character.h"
#include "platform/shooter/items/projectile.h"

namespace holdout {

void Firearm::onCreate() {
    Item::onCreate();
    // Only a negative count means unset; a scene's 0 stays an empty magazine.
    if (bulletsInMagazine < 0) bulletsInMagazine = magazineSize;
}

void Firearm::use(const ItemInputs& inputs) {
    const double now = time().now();
    if (reloadPending_) {
        if (now < reloadEnd_) return;
        finishReload();
    }
    if (inputs.reload) reload();
    // Also catches a reload begun just above, so that the same frame does not shoot.
    if (isReloading()) return;

    const bool trigger = automatic ? inputs.shootHeld : inputs.shootPressed;
    if (!trigger) return;
    if (holder() != nullptr) holder()->aiming().enterFiringMode();
    // Shots keep to a beat of game time: a frame may hold several, or none.
    const double interval = 1.0 / std::max(shotsPerSecond, 0.01F);
    const double frameStart = now - time().delta();
    // Time spent idle earns no shots: the beat resumes at the start of this frame at the earliest.
    nextShot_ = std::max(nextShot_, frameStart);
    // At 20 shots a second an automatic gun has a beat of 0.05 s. In a frame from 10.00 to 10.12
    // it fires for 10.00, 10.05 and 10.10, and the next shot waits for 10.15.
    while (nextShot_ <= now && bulletsInMagazine > 0) {
        fire();
        nextShot_ += interval;
        if (!automatic) break;
    }
    // Reached by the shot that empties the magazine as well as by a pull on an empty one; reload
    // does nothing if no bullets are carried.
    if (bulletsInMagazine == 0) reload();
}

void Firearm::reload() {
    if (isReloading() || bulletsInMagazine >= magazineSize || totalBullets <= 0) return;
    reloadEnd_ = time().now() + reloadSeconds;
    reloadPending_ = true;
    if (holder() != nullptr) holder()->playAction("Reload", animation_layer::action, reloadSeconds);
}

void Firearm::finishReload() {
    reloadPending_ = false;
    // With 5 of 12 in the magazine and 4 carried, it takes the lesser of 7 and 4, which leaves 9
    // and 0.
    const int taken = std::min(magazineSize - bulletsInMagazine, totalBullets);
    bulletsInMagazine += taken;
    totalBullets -= taken;
}

int Firearm::addBullets(int count) {
    // With 990 of 999 carried, an offer of 20 takes 9. The inner maximum keeps the upper bound
    // from falling below 0, which std::clamp does not allow.
    const int taken = std::clamp(maxBullets - totalBullets, 0, std::max(count, 0));
    totalBullets += taken;
    return taken;
}

void Firearm::fire() {
    --bulletsInMagazine;
    ++shotsFired_;
    Character* shooter = holder();
    const Aiming* aiming = shooter != nullptr ? &shooter->aiming() : nullptr;
    // The sweep starts inside the body, so that a gun pushed through a wall does not shoot from beyond it.
    const Vec3 origin = aiming != nullptr ? aiming->pivotPosition() : object().position();
    // Without a holder the gun shoots along its own forward direction.
    const Vec3 target = aiming != nullptr ? aiming->aimPoint() : origin + object().forward() * range;
    const Vec3 aim = directionOf(target - origin);
    const Vec3 shown = muzzle ? muzzle->position() : origin;
    const float cone = spread * (aiming != nullptr && aiming->isZoomed ? 1.0F / 3 : 1.0F);

    // An aim straight up or down has no cross product with the vertical to normalise, so a fixed
    // axis takes its place.
    const Vec3 across =
        glm::cross(aim, worldUp) == Vec3{0} ? worldRight : directionOf(glm::cross(aim, worldUp));
    // Each pellet draws its own angles, but the whole shot has cost one bullet and plays one flash
    // and one recoil.
    for (int pellet = 0; pellet < std::max(pellets, 1); ++pellet) {
        const Quat off = rotationAbout(worldUp, random().real(-cone, cone)) *
                         rotationAbout(across, random().real(-cone, cone));
        launch(origin, directionOf(off * aim), shooter != nullptr ? shooter->object() : object());
    }
    if (muzzleFlash) muzzleFlash.copy(shown, object().rotation()).destroyAfter(0.06F);
    if (shooter != nullptr) shooter->playAction("Recoil", animation_layer::flinch);
    announceUse();
}

void Firearm::launch(const Vec3& origin, const Vec3& direction, Object& shooter) {
    // Without a template the bullet is a bare object that still flies and hits.
    Object& flying =
        bullet ? bullet.copy(origin, lookRotation(direction)) : scene().root().addChild("Bullet");
    flying.setPosition(origin);
    flying.setTag(bulletTag);
    flying.setLayer(layer::projectile);
    // Kinematic, so that gravity and forces do not bend its path.
    flying.add<RigidBody>([&](RigidBody& body) { body.setKinematic(true); });
    flying.add<Projectile>([&](Projectile& projectile) {
        projectile.velocity = direction * bulletSpeed;
        projectile.damage = damage;
        projectile.push = push;
        projectile.range = range;
        projectile.hitMask = hitMask;
        projectile.shooter = &shooter;
        projectile.impact = impact;
        projectile.wound = wound;
    });
}

void Firearm::describe(Description<Firearm>& description) {
    description.extends<Item>()
        .field("magazineSize", &Firearm::magazineSize)
        .field("bulletsInMagazine", &Firearm::bulletsInMagazine)
        .field("totalBullets", &Firearm::totalBullets)
        .field("maxBullets", &Firearm::maxBullets)
        .field("automatic", &Firearm::automatic)
        .field("shotsPerSecond", &Firearm::shotsPerSecond)
        .field("reloadSeconds", &Firearm::reloadSeconds)
        .field("damage", &Firearm::damage)
        .field("bulletSpeed", &Firearm::bulletSpeed)
        .field("range", &Firearm::range)
        .field("spread", &Firearm::spread)
        .field("pellets", &Firearm::pellets)
        .field("push", &Firearm::push)
        .field("bulletTag", &Firearm::bulletTag)
        .field("muzzle", &Firearm::muzzle)
        .field("bullet", &Firearm::bullet)
        .field("muzzleFlash", &Firearm::muzzleFlash)
        .field("impact", &Firearm::impact)
        .field("wound", &Firearm::wound)
        .field("hitMask", &Firearm::hitMask)
        .handler("reload", &Firearm::reload)
        .handler("addBullets", &Firearm::addBullets)
        .readOnly("shotsFired", &Firearm::shotsFired)
        .readOnly("isReloading", &Firearm::isReloading);
}

}  // namespace holdout
