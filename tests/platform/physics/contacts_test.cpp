/*
 * Moves objects into each other and checks which contact callbacks arrive, in what order and with
 * what details. An Ear added to an object records the callbacks as short texts, and a test drains
 * that record with take() between its steps. The scene has to be built before an Ear is added, and
 * building it again means adding a new one. The tests cover triggers, callbacks that destroy,
 * switch off or throw, collisions between solid bodies, and hits handed over by hand.
 */
#include <gmock/gmock.h>

#include "platform/physics/contact_listener.h"
#include "platform/physics/physics_fixture.h"

namespace holdout {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Writes down what it hears.
class Ear : public Component, public ContactListener {
public:
    // Empties the record as it returns it, so each expectation covers only what was heard since
    // the last call.
    std::vector<std::string> take() { return std::exchange(heard_, {}); }

    // Runs after the entry has been recorded, so a callback that throws or destroys its own object
    // does not lose that entry.
    std::function<void()> onEnter = [] {};
    int stays = 0;
    Vec3 normal{0};
    float otherSpeed = 0;

private:
    void onTriggerEnter(Object& other) override {
        heard_.push_back("enter " + other.name());
        onEnter();
    }
    void onTriggerExit(Object& other) override { heard_.push_back("exit " + other.name()); }
    void onCollisionBegin(const Collision& collision) override {
        heard_.push_back("hit " + collision.other.name());
        normal = collision.normal;
        // Scenery has no body, and then the speed keeps its earlier value.
        if (collision.otherBody != nullptr) otherSpeed = glm::length(collision.otherBody->velocity());
    }
    void onCollisionStay(const Collision& /*collision*/) override { ++stays; }

    std::vector<std::string> heard_;
};

class Contacts : public OnAFloor {
protected:
    // The zone's radius of 2 and a visitor's default 0.5 make them touch at 2.5 m between centres.
    // The player and the zombie start 9 m away on either side. The post lies inside the zone but
    // has no body, and no expected list names it.
    void buildZone() {
        build(R"(
            { name = "Zone", layer = layers.zone, position = { 0, 5, 0 },
                { "SphereCollider", radius = 2, trigger = true } },
            { name = "Player", layer = layers.player, position = { 9, 5, 0 },
                { "RigidBody", useGravity = false }, { "SphereCollider" } },
            { name = "Zombie", layer = layers.character, position = { -9, 5, 0 },
                { "RigidBody", kinematic = true }, { "SphereCollider" } },
            { name = "Post", position = { 0, 4, 0 }, { "SphereCollider", radius = 0.1 } })");
    }

    // The wait gives physics several steps in which to notice the move.
    void moveTo(std::string_view name, const Vec3& place) {
        object(name).setPosition(place);
        wait(0.1);
    }
};

TEST_F(Contacts, BothSidesHearATriggerEnteredAndLeftOnceEvenAsTheVisitorTurnsIntoATrigger) {
    buildZone();
    auto& zone = object("Zone").add<Ear>();
    auto& player = object("Player").add<Ear>();

    // The centres are √8, about 2.83 m, apart, more than the 2.5 m at which the spheres touch,
    // though their boxes overlap from 1.5 to 2 in x.
    moveTo("Player", {2, 7, 0});
    EXPECT_THAT(zone.take(), IsEmpty()) << "only their bounding boxes overlap";
    moveTo("Player", {2.4F, 5, 0});
    // The change happens inside the zone and must not count as leaving and entering again.
    component<Collider>("Player").setTrigger(true);
    wait(3);
    EXPECT_THAT(zone.take(), ElementsAre("enter Player"));

    moveTo("Player", {9, 5, 0});
    moveTo("Player", {1, 5, 0});
    EXPECT_THAT(player.take(), ElementsAre("enter Zone", "exit Zone", "enter Zone"));
    object("Player").setActive(false);
    wait(0.1);
    // The first exit belongs to the move out to x = 9, since the zone's record was last emptied
    // before it. Switching the player off inside the zone counts as an exit too.
    EXPECT_THAT(zone.take(), ElementsAre("exit Player", "enter Player", "exit Player"));
}

TEST_F(Contacts, WhatIsDestroyedOrSwitchedOffInACallbackHearsNoMore) {
    // Each ending looks the zone up by name when it runs, so it finds the zone of the scene built
    // for its own round.
    const std::function<void()> endings[] = {[&] { object("Zone").destroy(); },
                                             [&] { object("Zone").setActive(false); }};
    for (const auto& ending : endings) {
        buildZone();
        int entries = 0;
        object("Zone").add<Ear>().onEnter = [&] {
            ++entries;
            ending();
        };
        // Moved without a wait, so that both visitors are inside by the next step. The zone is
        // gone or off after the first entry and must not hear the second.
        object("Zombie").setPosition({-1, 5, 0});
        moveTo("Player", {1, 5, 0});
        EXPECT_EQ(entries, 1);
    }
}

TEST_F(Contacts, AFailingListenerIsLoggedAndTheRestHearInOrder) {
    buildZone();
    auto& zone = object("Zone").add<Ear>();
    // Using an empty Ref throws, which makes this listener fail on each entry.
    zone.onEnter = [] { Ref<Object>()->destroy(); };
    object("Zombie").setPosition({-1, 5, 0});
    moveTo("Player", {1, 5, 0});

    // The order is that of the scene text, player before zombie, although the zombie was moved
    // first.
    EXPECT_THAT(zone.take(), ElementsAre("enter Player", "enter Zombie"));
    EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("'Zone'"), HasSubstr("'Zone'")));
}

TEST_F(Contacts, ACollisionBeginsOnceStaysEveryStepAndNamesThePartThatTouched) {
    build(R"({ name = "Lamp", position = { 0, 0.6, 0 }, { "RigidBody" },
                 { name = "Shade", position = { 0, 1, 0 }, { "BoxCollider" } },
                 { name = "Foot", { "BoxCollider" } } })");
    auto& lamp = object("Lamp").add<Ear>();
    auto& floor = object("Floor").add<Ear>();
    wait(4);
    lamp.stays = 0;
    wait(1);

    // The body's owner hears the contact of its child, while the floor is told the name of the
    // child that touched.
    EXPECT_THAT(lamp.take(), ElementsAre("hit Floor"));
    EXPECT_THAT(floor.take(), ElementsAre("hit Foot"));
    EXPECT_TRUE(isNear(lamp.normal, worldUp));
    EXPECT_TRUE(isNear(floor.normal, -worldUp));
    // Physics takes 50 steps a second, and the margin of one allows for where the second begins.
    // The calls keep coming after the lamp has had four seconds to settle.
    EXPECT_NEAR(lamp.stays, 50, 1);
}

TEST_F(Contacts, ASweptProjectileArrivesAsACollisionAtItsFlightSpeed) {
    build(R"({ name = "Bullet", position = { 0, 5, 0 }, { "RigidBody", kinematic = true } })");
    auto& floor = object("Floor").add<Ear>();
    body("Bullet").setVelocity({0, -120, 0});
    frame();

    // The bullet has no collider and so makes no contact of its own; the ray's hit is handed over
    // in place of one. The listener still reads the speed from the bullet's body.
    Physics::deliverHit(object("Bullet"), physics().raycast({position("Bullet"), -worldUp}, 9).value());
    EXPECT_THAT(floor.take(), ElementsAre("hit Bullet"));
    EXPECT_FLOAT_EQ(floor.otherSpeed, 120);
}

}  // namespace
}  // namespace holdout
