/*
 * Breaks an object by swapping it for a copy of its fractured version. Triggers and collisions are
 * turned into a Blow and passed to onContact, which asks the derived class through runsFor how
 * many times to run the sequence. Each run schedules the fracture after a delay and may start slow
 * motion; the swap itself happens later, in breakApart. IsFractured is set only there, so several
 * runs may be scheduled before the first swap, and the check in breakApart lets just one take
 * effect.
 */
#include "gameplay/destruction/destructible.h"

#include "platform/physics/rigid_body.h"
#include "platform/scene/description.h"
#include "platform/shooter/character/character.h"
#include "platform/shooter/character/movement.h"

namespace holdout::Zavtor::DestructibleSystem {
namespace {

/// Anything else that runs into a crate faster than this breaks it.
constexpr float breakingSpeed = 5;  // m/s
constexpr float slowMotionFactor = 0.1F;
constexpr float slowMotionSeconds = 5;  // real time
constexpr float removalDelay = 0.01F;   // s

// Gives 0 for an object with neither tag, so an ordinary "Bullet" does not count.
int heavyRounds(const Object& other) {
    return (other.hasTag("BulletShotgun") ? 1 : 0) + (other.hasTag("BulletHeavy") ? 1 : 0);
}

}  // namespace

// Calling this directly skips afterRun, which belongs to onContact.
Routine Destructible::_DestroyObject() {
    beforeRun();
    if (!IsFractured) {
        if (FracturedObject) {
            // The fracture goes through the virtual runFracture, so a derived class decides what
            // happens when the delay ends.
            callAfter(fractureName(), TimeToFracture, [this] { runFracture(); });
            if (DestructionFX) DestructionFX.copy(object().position(), object().rotation(), &object());
        } else {
            log().warning("There is no 'Fractured Object' linked in {}", object().name());
        }
        if (DoSlowmotionWhenDestroy) startSlowMotion();
        if (DoSlowmotionWhenPlayerIsJumping && isPlayerJumping()) startSlowMotion();
    }
    // The only suspension point, and what makes this function a coroutine that can return a
    // Routine.
    co_await endOfFrame();
}

void Destructible::breakApart() {
    if (IsFractured) return;
    if (!FracturedObject) {
        // A blast that reaches a piece without its broken copy leaves it whole.
        log().warning("There is no 'Fractured Object' linked in {}", object().name());
        return;
    }
    // The offset is added along the world's axes and does not turn with the object.
    Object& pieces = FracturedObject.copy(object().position() + PositionOffset, object().rotation());
    // The object outlives the swap by a moment, and the flag set below keeps a call in that time
    // from making a second copy.
    object().destroyAfter(removalDelay);
    pieces.destroyAfter(TimeToDestroy);
    IsFractured = true;
}

void Destructible::onTriggerEnter(Object& other) {
    // A trigger brings no collision data, so the speed is read from the body that carries the
    // other object, and is zero without one.
    const RigidBody* body = RigidBody::carrying(other);
    onContact({other, body, body != nullptr ? body->velocity() : Vec3(0), Contact::Trigger});
}

void Destructible::onCollisionBegin(const Collision& collision) {
    onContact({collision.other, collision.otherBody, collision.otherVelocity, Contact::Begin});
}

void Destructible::onCollisionStay(const Collision& collision) {
    onContact({collision.other, collision.otherBody, collision.otherVelocity, Contact::Stay});
}

void Destructible::onContact(const Blow& blow) {
    // A count of 0 ignores the blow. afterRun follows each start at once and does not wait for the
    // delayed fracture.
    for (int run = runsFor(blow); run > 0; --run) {
        startRoutine(_DestroyObject());
        afterRun();
    }
}

void Destructible::startSlowMotion() const {
    time().startSlowMotion(slowMotionFactor, slowMotionSeconds);
}

bool Destructible::isPlayerJumping() const {
    // The first character in the scene is taken for the player; with none, the answer is no.
    const Ref<Character> first = scene().first<Character>();
    return first && first->movement().isJumping();
}

void Destructible::describe(Description<Destructible>& description) {
    description.field("Strength", &Destructible::Strength)
        .field("FracturedObject", &Destructible::FracturedObject)
        .field("PositionOffset", &Destructible::PositionOffset)
        .field("TimeToDestroy", &Destructible::TimeToDestroy)
        .field("IsFractured", &Destructible::IsFractured)
        .field("DoSlowmotionWhenDestroy", &Destructible::DoSlowmotionWhenDestroy)
        .field("DoSlowmotionWhenPlayerIsJumping", &Destructible::DoSlowmotionWhenPlayerIsJumping)
        .field("TimeToFracture", &Destructible::TimeToFracture)
        .field("DestructionFX", &Destructible::DestructionFX)
        .handler("_DestroyObject", &Destructible::_DestroyObject);
}

// A "Bullet" arriving at 20 m/s gives 2 when the collision begins and 1 while it lasts. An
// untagged body at 6 m/s gives 1 and then 0, and one at exactly 5 m/s gives none.
int DestructibleObject::runsFor(const Blow& blow) const {
    const int bullet = blow.other.hasTag("Bullet") ? 1 : 0;
    // By the speed it struck with: by the time the collision is heard, it has slowed the body.
    const bool fast = blow.body != nullptr && glm::length(blow.velocity) > breakingSpeed;
    return blow.contact == Contact::Begin ? bullet + (fast ? 1 : 0) : bullet;
}

void DestructibleObject::describe(Description<DestructibleObject>& description) {
    description.extends<Destructible>().handler("FractureThisObject",
                                                &DestructibleObject::FractureThisObject);
}

// Neither speed nor the kind of contact matters here, so a fast body without a heavy round's tag
// leaves the object whole.
int DestructibleObject1::runsFor(const Blow& blow) const {
    return heavyRounds(blow.other);
}

void DestructibleObject1::describe(Description<DestructibleObject1>& description) {
    description.extends<Destructible>().handler("FractureThisObject1",
                                                &DestructibleObject1::FractureThisObject1);
}

int Destructible_Bullet::runsFor(const Blow& blow) const {
    return heavyRounds(blow.other);
}

void Destructible_Bullet::describe(Description<Destructible_Bullet>& description) {
    description.extends<Destructible>()
        .field("Object_Show", &Destructible_Bullet::Object_Show)
        .handler("FractureThisObject", &Destructible_Bullet::FractureThisObject);
}

}  // namespace holdout::Zavtor::DestructibleSystem
