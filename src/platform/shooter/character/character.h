#pragma once

#include "platform/shooter/health/health.h"
#include "platform/shooter/items/item_inputs.h"

namespace holdout {

class Aiming;
class Animator;
class Collider;
class Driver;
class Inventory;
class Movement;
class Posing;
class Ragdoll;
class RigidBody;

/// A person, living or undead. It ties together the parts on its object, which do the work; they can be
/// reached from `onEnable` on.
class Character : public Component {
public:
    /// Set by a brain that steers the character in place of a player.
    bool isAiDriven = false;

    Movement& movement() const;
    Health& health() const { return *health_; }
    Aiming& aiming() const;
    Posing& posing() const;
    Animator& animator() const;
    /// These are null on a character that has none.
    Inventory* inventory() const;
    Ragdoll* ragdoll() const;
    RigidBody* body() const;
    Collider* collider() const;

    /// The bone that sight lines and blasts aim for.
    Object& spine() const;

    bool isDead() const { return health_->isDead(); }
    bool isRagdolled() const;
    /// Alive, on foot and on its feet.
    bool canAct() const;
    void takeDamage(float amount, const Vec3& point = Vec3{0}) const { health_->damage({amount, point}); }

    /// Works the held item for this frame.
    void useItems(const ItemInputs& inputs) const;

    Object* drivenVehicle() const;
    bool isDriving() const { return drivenVehicle() != nullptr; }
    /// Seats the character: empty hands, the driving pose, no locomotion, no gravity, and a collider that is
    /// only a trigger.
    void beginDriving();
    /// Undoes `beginDriving`, stands the character upright and draws the item it held before.
    void endDriving();

    static void describe(Description<Character>& description);

private:
    void onCreate() override;
    void die();

    Ref<Health> health_;
    Ref<Movement> movement_;
    Ref<Aiming> aiming_;
    Ref<Posing> posing_;
    Ref<Animator> animator_;
    Ref<Inventory> inventory_;
    Ref<Ragdoll> ragdoll_;
    Ref<RigidBody> body_;
    Ref<Collider> collider_;
    Driver* driver_ = nullptr;  ///< On the same object, so it lives as long as this does.
};

}  // namespace holdout
