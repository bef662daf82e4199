#pragma once

#include "platform/shooter/health/health.h"
#include "platform/shooter/items/item_inputs.h"

namespace holdout {

class Aiming;
class Animator;
class Collider;
class Inventory;
class Movement;
class Posing;
class RigidBody;

/// A person, living or undead. It ties together the parts on its object, which do the work; they can be
/// reached from `onEnable` on.
class Character : public Component {
public:
    /// Set by a brain that steers the character in place of a player.
    bool isAiDriven = false;
    /// Game time from death until the body is removed; 0 leaves it where it fell.
    float corpseSeconds = 0;

    Movement& movement() const;
    Health& health() const { return *health_; }
    Aiming& aiming() const;
    /// These are null on a character that has none.
    Posing* posing() const;
    Animator* animator() const;
    Inventory* inventory() const;
    RigidBody* body() const;
    Collider* collider() const;

    /// The bone that sight lines and blasts aim for: the skeleton's spine, or the object itself on a
    /// character without one.
    Object& spine() const;

    /// Whether its bones carry colliders, which then take the hits in place of its capsule.
    bool hasHitBoxes() const { return hasHitBoxes_; }

    bool isDead() const { return health_->isDead(); }
    /// Alive and not held by a lock.
    bool canAct() const;
    void takeDamage(float amount, const Vec3& point = Vec3{0}) const { health_->damage({amount, point}); }

    /// Works the held item for this frame.
    void useItems(const ItemInputs& inputs) const;

    /// Plays an action of the animator, if it has one of that name.
    void playAction(std::string_view state, int layer, float seconds = 0) const;

    static void describe(Description<Character>& description);

private:
    void onCreate() override;
    void onHurt();
    void die();

    Ref<Health> health_;
    Ref<Movement> movement_;
    Ref<Aiming> aiming_;
    Ref<Posing> posing_;
    Ref<Animator> animator_;
    Ref<Inventory> inventory_;
    Ref<RigidBody> body_;
    Ref<Collider> collider_;
    Ref<Object> spine_;
    bool hasHitBoxes_ = false;
};

}  // namespace holdout
