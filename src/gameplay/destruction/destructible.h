#pragma once

#include <string_view>

#include "platform/physics/contact_listener.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"
#include "platform/shooter/combat/fracturable.h"

namespace holdout::Zavtor::DestructibleSystem {

/// What the four breakable classes share: on a contact that breaks it, the object is swapped for its
/// fractured copy, after `TimeToFracture`, with an optional effect and a moment of slow motion.
class Destructible : public Component, public ContactListener {
public:
    float Strength = 0;  ///< Read by nothing; kept for the designers.
    Template FracturedObject;
    Vec3 PositionOffset{0};    ///< In the world, not turned with the object.
    float TimeToDestroy = 15;  ///< s from the fracture until the copy is gone.
    bool IsFractured = false;
    bool DoSlowmotionWhenDestroy = false;
    bool DoSlowmotionWhenPlayerIsJumping = false;
    float TimeToFracture = 0;  ///< Game seconds from the blow to the break.
    Template DestructionFX;

    /// Starts one run of the destruction: each run queues a fracture until one has happened.
    Routine _DestroyObject();

    static void describe(Description<Destructible>& description);

protected:
    enum class Contact { Trigger, Begin, Stay };
    /// What ran into it, with the velocity that it struck with; the body is null for scenery.
    struct Blow {
        const Object& other;
        const RigidBody* body;
        Vec3 velocity;
        Contact contact;
    };

    Destructible() = default;

    /// The fracture itself, once.
    void breakApart();
    /// How many runs of the destruction this contact starts.
    virtual int runsFor(const Blow& blow) const = 0;
    /// Before each run, fractured or not.
    virtual void beforeRun() {}
    /// Right after a contact has started a run.
    virtual void afterRun() {}
    /// The class's own fracture operation, which the destruction calls by this name after `TimeToFracture`.
    virtual void runFracture() = 0;
    virtual std::string_view fractureName() const { return "FractureThisObject"; }

private:
    void onTriggerEnter(Object& other) override;
    void onCollisionBegin(const Collision& collision) override;
    void onCollisionStay(const Collision& collision) override;
    void onContact(const Blow& blow);
    void startSlowMotion() const;
    bool isPlayerJumping() const;
};

/// Breaks when a bullet touches it, or anything heavy runs into it faster than 5 m/s. A blast of the shooter
/// layer breaks it too.
class DestructibleObject : public Destructible, public Fracturable {
public:
    void FractureThisObject() { breakApart(); }

    static void describe(Description<DestructibleObject>& description);

private:
    int runsFor(const Blow& blow) const override;
    void runFracture() override { FractureThisObject(); }
    void fracture() override { FractureThisObject(); }
};

/// A tough barricade: only a shotgun's pellets or a heavy round break it.
class DestructibleObject1 : public Destructible {
public:
    void FractureThisObject1() { breakApart(); }

    static void describe(Description<DestructibleObject1>& description);

private:
    int runsFor(const Blow& blow) const override;
    void runFracture() override { FractureThisObject1(); }
    std::string_view fractureName() const override { return "FractureThisObject1"; }
};

/// Like the barricade, and it shows `Object_Show` the moment it is struck.
class Destructible_Bullet : public Destructible {
public:
    Ref<Object> Object_Show;

    void FractureThisObject() { breakApart(); }

    static void describe(Description<Destructible_Bullet>& description);

private:
    int runsFor(const Blow& blow) const override;
    void runFracture() override { FractureThisObject(); }
    void beforeRun() override { Object_Show->setActive(true); }
};

}  // namespace holdout::Zavtor::DestructibleSystem
