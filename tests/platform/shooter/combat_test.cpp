/*
 * Exercises damage, death, knockback, explosions, blades and pick-ups against still dummies. A
 * scene is put together from text: a player with the items under test, an object that counts
 * events, optional scenery and a dummy for each name and place given. Tests then act through key
 * presses or by calling a component directly, let time pass, and read health, positions and the
 * counter. The counter is reached through the handler name that the scene text binds to an event,
 * so its component must be registered before the scene is built.
 */
#include "platform/physics/colliders.h"
#include "platform/render/effects/trail.h"
#include "platform/scene/registry.h"
#include "platform/shooter/character/movement.h"
#include "platform/shooter/combat/explosion.h"
#include "platform/shooter/items/inventory.h"
#include "platform/shooter/items/melee_weapon.h"
#include "platform/shooter/items/pick_up.h"
#include "platform/shooter/items/throwable.h"
#include "platform/shooter/shooter_fixture.h"

namespace holdout {
namespace {

/// A still dummy that only has health, with a counter bound to its death.
constexpr std::string_view dummy = R"(
    { name = "%s", layer = layers.character, position = %s,
        { "RigidBody", kinematic = true }, { "CapsuleCollider", center = { 0, 0.9, 0 } },
        { "Health", maximum = 100, died = { { "Deaths", "Deaths", "count" } } },
        { "GroundMovement" }, { "Aiming" }, { "Character" },
        { name = "Spine", position = { 0, 1.2, 0 } } })";

/// Counts what it is told.
class Deaths : public Component {
public:
    int count = 0;

    void add() { ++count; }

    // Publishes add under the name that the scene's event bindings use as their last entry.
    // Renaming it here means changing the dummy's died and the medkit's pickedUp bindings too.
    static void describe(Description<Deaths>& description) { description.handler("count", &Deaths::add); }
};

class Fighting : public ShooterTest {
protected:
    void SetUp() override { game().registry().add<Deaths>("Deaths"); }

    // The scenery defaults to the word false rather than to nothing, because each dummy is
    // appended with a comma in front: after an empty entry that would leave two commas in a row.
    // Doubled braces are fmt's way of writing a single one.
    void buildFight(std::string_view items, const std::vector<std::pair<std::string, std::string>>& dummies,
                    std::string_view scenery = "false") {
        std::string objects = fmt::format(R"(rig.player {{ position = {{ 0, 0, 0 }}, items = {{ {} }} }},
            {{ name = "Deaths", {{ "Deaths" }} }}, {})",
                                          items, scenery);
        for (const auto& [name, place] : dummies) {
            std::string entry(dummy);
            // The dummy's text is full of single braces, which fmt would take for fields, so its
            // two gaps are filled by hand. Each search finds the first gap left, hence the name
            // must go in before the place.
            entry.replace(entry.find("%s"), 2, name);
            entry.replace(entry.find("%s"), 2, place);
            objects += "," + entry;
        }
        build(objects);
        wait(0.5);
    }

    int deaths() const { return component<Deaths>("Deaths").count; }
    float health(std::string_view name) const { return component<Health>(name).current; }
};

TEST_F(Fighting, DeathComesOnceAndTheDeadStopBullets) {
    buildFight("", {{"Dummy", "{ 0, 0, 3 }"}});
    Health& dummyHealth = component<Health>("Dummy");
    // The first blow leaves 40, the second would go to -20 but stops at 0, and the third falls on
    // the dead. Neither health nor the count of deaths may move again.
    for (const float blow : {60.0F, 60.0F, 60.0F}) dummyHealth.damage(blow);
    EXPECT_EQ(deaths(), 1);
    EXPECT_TRUE(character("Dummy").isDead());
    EXPECT_FLOAT_EQ(dummyHealth.current, 0);

    frame();
    EXPECT_FALSE(physics().raycast({{0, 1, 0}, worldForward}, 10)) << "the corpse is no obstacle";
}

TEST_F(Fighting, AHailOfShotsHoldsAZombieBackWithoutFlingingIt) {
    buildFight("", {{"Dummy", "{ 0, 0, 3 }"}});
    // A million points of health keep the hundred blows of 1 from killing the dummy, which would
    // end the pushing early.
    character("Dummy").health().maximum = character("Dummy").health().current = 1e6F;
    // A blow every 0.05 s for five seconds, each pushing along +z. The speed must stay under the
    // limit on knocks, and yet the dummy must be driven back from z = 3 to beyond 10.
    for (int shot = 0; shot < 100; ++shot) {
        character("Dummy").health().damage({1, Vec3{0}, {0, 0, 1}});
        wait(0.05);
    }
    EXPECT_LT(glm::length(character("Dummy").movement().velocity()), Movement::hardestKnock + 0.01F);
    EXPECT_GT(position("Dummy").z, 10);
}

TEST_F(Fighting, ACorpseIsRemovedAfterItsTime) {
    buildFight("", {{"Dummy", "{ 0, 0, 3 }"}});
    // Set before the killing blow. The two looks at the scene come 1.9 s and 2.1 s after it, on
    // either side of the two seconds.
    character("Dummy").corpseSeconds = 2;
    component<Health>("Dummy").damage(100);
    wait(1.9);
    EXPECT_NE(scene().root().findNamed("Dummy"), nullptr);
    wait(0.2);
    EXPECT_EQ(scene().root().findNamed("Dummy"), nullptr);
}

TEST_F(Fighting, AGrenadeHurtsLessTowardTheEdgeAndNotBehindAWall) {
    buildFight(R"(items.grenade({}, nil, items.thrownGrenade()))",
               {{"Near", "{ 0, 0, 6 }"}, {"Far", "{ 4.5, 0, 8 }"}, {"Hidden", "{ -3, 0, 7 }"}},
               R"({ name = "Wall", position = { -1.5, 1, 7 }, { "BoxCollider", size = { 0.2, 2, 2 } } })");
    tap(Action::Fire);
    EXPECT_EQ(component<Throwable>().quantity, 2);
    Object* grenade = scene().root().findNamed("Thrown Grenade");
    ASSERT_NE(grenade, nullptr);
    // A negative fuse keeps the grenade from going off during the wait, so that the test itself
    // picks the place and moment.
    grenade->find<Explosion>()->fuseSeconds = -1;
    wait(2);
    // Whatever the throw, set it down between them and let it go off.
    grenade->setPosition({0, 0.1F, 7});
    grenade->find<Explosion>()->explode();
    wait(0.5);

    // From the blast at (0, 0.1, 7), Near is about 1 m away, Hidden 3 m and Far about 4.6 m.
    // Hidden is nearer than Far but has the wall at x = -1.5 in between, so its full health shows
    // the effect of cover and not of distance.
    EXPECT_EQ(deaths(), 1) << "the one beside it";
    EXPECT_GT(health("Far"), 10);
    EXPECT_LT(health("Far"), 100);
    EXPECT_FLOAT_EQ(health("Hidden"), 100);
    EXPECT_FLOAT_EQ(health("Player"), 400) << "six metres away and out of reach";
    EXPECT_GT(position("Far").x, 4.6F) << "thrown back";
    EXPECT_NEAR(position("Hidden").x, -3, 0.01) << "sheltered";
}

TEST_F(Fighting, ABladeStrikesAfterItsWindUpAndPacesItsBlows) {
    buildFight(R"(items.blade { damage = 30, windUpSeconds = 0.25, blowSeconds = 0.7 })",
               {{"Dummy", "{ 0, 0, 1.3 }"}});
    const Trail& trail = component<Trail>();
    EXPECT_FALSE(trail.isActive());
    hold(Action::Fire);
    wait(0.2);
    EXPECT_FLOAT_EQ(health("Dummy"), 100) << "still winding up";
    EXPECT_TRUE(component<MeleeWeapon>().isWindingUp());
    EXPECT_TRUE(trail.isActive()) << "the swing leaves a trail";
    wait(0.1);
    EXPECT_FLOAT_EQ(health("Dummy"), 70);
    EXPECT_LT(trail.strength(), 1) << "fading after the strike";
    // This brings the hold to about 2 s. Blows fall every 0.7 s after the first at 0.25 s, so the
    // fourth would come at 2.35 s, and three blows of 30 leave 10 of 100.
    wait(1.7);
    EXPECT_EQ(component<MeleeWeapon>().blowsStruck(), 3) << "at 0.25, 0.95 and 1.65 s";
    EXPECT_FLOAT_EQ(health("Dummy"), 10);
}

TEST_F(Fighting, AnItemTakenByHandWaitsForTheHoldAndIsTakenOnce) {
    buildFight(R"(items.gun { displayName = "Pistol" }, items.blade { unlocked = false })", {},
               R"({ name = "Sword", layer = layers.zone, position = { 0, 0.5, 0.5 },
                    { "SphereCollider", radius = 0.8, trigger = true },
                    { "PickUp", displayName = "Katana", item = "Katana", unlocks = true, byHand = true } })");
    Inventory& inventory = component<Inventory>("Player");
    ASSERT_NE(inventory.itemToPickUp(), nullptr);
    EXPECT_EQ(inventory.itemToPickUp()->displayName, "Katana");
    tap(Action::NextItem);
    EXPECT_EQ(inventory.held()->displayName, "Pistol") << "still locked";

    // The key is held across both waits: 0.3 s must be too short to take the sword and 0.6 s long
    // enough.
    hold(Action::Interact);
    wait(0.3);
    EXPECT_FALSE(component<PickUp>("Sword").isTaken());
    wait(0.3);
    hold(Action::Interact, false);
    EXPECT_EQ(scene().root().findNamed("Sword"), nullptr);
    EXPECT_EQ(inventory.itemToPickUp(), nullptr);
    tap(Action::NextItem);
    EXPECT_EQ(inventory.held()->displayName, "Katana");
}

TEST_F(Fighting, APickUpTouchedByTwoCollidersInOneStepCountsOnce) {
    buildFight("", {}, R"({ name = "Medkit", layer = layers.zone, position = { 0, 0.5, 2 },
                            { "SphereCollider", radius = 0.5, trigger = true },
                            { "PickUp", health = 50, pickedUp = { { "Deaths", "Deaths", "count" } } } })");
    // A second shape on the player, 0.4 m ahead of it. Moving the player straight onto the medkit
    // puts both shapes into the trigger at once, so one pick-up gets two touches.
    object("Player").addChild("Second Collider").add<SphereCollider>([](SphereCollider& sphere) {
        sphere.center = {0, 0.5F, 0.4F};
    });
    component<Health>("Player").damage(100);
    object("Player").setPosition({0, 0, 2});
    wait(0.2);
    EXPECT_EQ(deaths(), 1);
    // The player starts with 400, so 400 - 100 + 50 = 350. Healing twice would give 400.
    EXPECT_FLOAT_EQ(health("Player"), 350);
}

}  // namespace
}  // namespace holdout
