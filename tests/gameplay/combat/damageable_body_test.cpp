/*
 * Checks that a damageable body puts parts on a zombie's bones, and that a hit on a part reaches
 * the zombie's health scaled by that part's multiplier. The same path is tested from three sides:
 * damage given to a bone directly, a ray that must find the bone's collider, and a pistol fired by
 * the player. The last test takes away the animator that the bones are found through.
 */
#include "gameplay/body/damageable_body.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/shooter/character/aiming.h"
#include "platform/shooter/shooter_fixture.h"

namespace holdout {
namespace {

using Zavtor::ArmorSystem::DamageableBody;

/// A zombie with bone colliders and a damageable body.
class Body : public ShooterTest {
protected:
    // `extra` follows the class name inside its Lua table, so it has to begin with a comma. The
    // brain gets a view of 0.1 m, which leaves the zombie next to nothing to react to.
    void buildZombie(std::string_view extra = "") {
        build(fmt::format(R"(
            (function()
                local made = zombie {{ name = "Dummy", position = {{ 0, 0, 5 }}, health = 1000, plainBody = true,
                    figure = require("character.zombies").body(require("character.zombies").walkers[1]),
                    brain = {{ SensorLayerMask = {{ layers.world }}, FieldOfView = {{ Radius = 0.1, Angle = 1 }} }} }}
                made[#made + 1] = {{ "Zavtor.ArmorSystem.DamageableBody" {} }}
                return made
            end)())",
                          extra));
        wait(0.1);
    }

    // The bone must exist, as the result of the search is dereferenced at once.
    Object& bone(std::string_view name) const { return *object("Dummy").findNamed(name); }
};

TEST_F(Body, EachRegionScalesItsHitsAndBonesWithoutACollisionLayerAreLeftAlone) {
    buildZombie();
    const std::pair<std::string_view, float> regions[] = {
        {"Hips", 1}, {"Chest", 1}, {"Head", 5}, {"LeftLowerArm", 0.5F}, {"RightUpperLeg", 0.8F}};
    for (const auto& [name, multiplier] : regions) {
        const BodyPart* part = bone(name).find<BodyPart>();
        ASSERT_NE(part, nullptr) << name;
        EXPECT_FLOAT_EQ(part->multiplier, multiplier) << name;
        ASSERT_NE(bone(name).find<RigidBody>(), nullptr) << name;
        // Kinematic bodies are moved by the animation and not by forces, so the bones do not fall
        // off the skeleton.
        EXPECT_TRUE(bone(name).find<RigidBody>()->isKinematic()) << name;
    }
    EXPECT_EQ(bone("Neck").find<BodyPart>(), nullptr) << "the neck has no collider";
    EXPECT_EQ(component<DamageableBody>("Dummy").AllParts.size(), 11U);

    Health& health = component<Health>("Dummy");
    // The head takes 20 * 5 = 100 and the chest 20 * 1 = 20, which leaves 1000 - 120 = 880.
    EXPECT_FLOAT_EQ(damageObject(bone("Head"), {20}), 100);
    EXPECT_FLOAT_EQ(damageObject(bone("Chest"), {20}), 20);
    EXPECT_FLOAT_EQ(health.current, 880);
}

TEST_F(Body, AShotAlongTheLineOfTheHeadFindsItsCollider) {
    buildZombie();
    // A point inside the head, in the bone's own space. The ray starts at z = 0 with the same x
    // and y and runs straight along +z, so nothing but the collider's place decides whether it
    // hits.
    const Vec3 head = bone("Head").toWorldPoint({0, 0.15F, 0.01F});
    const auto hit = physics().raycast({{head.x, head.y, 0}, worldForward}, 10,
                                       {LayerMask::of({layer::bone}), Triggers::Ignore});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object().name(), "Head");
}

TEST_F(Body, APistolShotAtTheHeadDoesFiveTimesAShotAtTheChest) {
    build(R"(
        (function()
            local made = zombie { name = "Dummy", position = { 0, 0, 5 }, health = 1000, plainBody = true,
                figure = require("character.zombies").body(require("character.zombies").walkers[1]),
                brain = { SensorLayerMask = { layers.world }, FieldOfView = { Radius = 0.1, Angle = 1 } } }
            made[#made + 1] = { "Zavtor.ArmorSystem.DamageableBody" }
            return made
        end)(),
        rig.player { position = { 0, 0, 0 }, items = { items.gun({ spread = 0 }) } })");
    wait(0.3);
    Health& health = component<Health>("Dummy");
    const auto shootAt = [&](std::string_view name) {
        const float before = health.current;
        // The bone's place is read at each shot, because the animation moves it. The wait after it
        // gives the character time to bring the gun round.
        character().aiming().lookAtPosition = bone(name).toWorldPoint({0, 0.1F, 0});
        wait(0.3);
        // Held for 0.1 s, which has to let off exactly one shot, as the expected figures are those
        // of one bullet.
        hold(Action::Fire);
        wait(0.1);
        hold(Action::Fire, false);
        wait(0.3);
        return before - health.current;
    };
    EXPECT_FLOAT_EQ(shootAt("Chest"), 25);
    // 25 for the bullet times 5 for the head. The gun has no spread, so a miss cannot blur the
    // comparison.
    EXPECT_FLOAT_EQ(shootAt("Head"), 125);
}

TEST_F(Body, WithoutAnAnimatorItLogsOnceAndKeepsThePartsPlacedByHand) {
    build(R"({ name = "Crate", { "BodyPart" }, { "Health" }, { "Zavtor.ArmorSystem.DamageableBody" } })");
    wait(0.1);
    const auto log = takeLog();
    ASSERT_EQ(log.size(), 1U);
    EXPECT_EQ(log[0],
              "error: Damageable Body: Could not find the Animator, without it it is not possible to "
              "distribute the "
              "bones normally");
    // The part placed by hand is still collected, although no bones could be given parts.
    EXPECT_EQ(component<DamageableBody>("Crate").AllParts.size(), 1U);
}

}  // namespace
}  // namespace holdout
