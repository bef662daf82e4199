/*
 * Checks crates that break on contact, the slow motion that can go with it, and explosions that
 * hurt, push and set off bombs. The crate tests build a crate, throw a body at it and count the
 * broken copies by their tag. The blast tests put characters around an ExplosionBom at the origin,
 * call Explode by name and read the health lost. Many waits sit just before or just after a delay
 * in the tested code, so changing one can empty its test of meaning.
 */
#include <gmock/gmock.h>

#include "gameplay/destruction/bomb_body.h"
#include "gameplay/destruction/explosion_bom.h"
#include "platform/physics/colliders.h"
#include "platform/physics/rigid_body.h"
#include "platform/shooter/shooter_fixture.h"

namespace holdout {
namespace {

using Zavtor::DestructibleSystem::DestructibleBodyBom;
using Zavtor::DestructibleSystem::DestructibleObject;
using Zavtor::PhysicsScripts::ExplosionBom;

/// A crate of `class` at the origin with a broken copy tagged "Broken", and whatever a test adds.
class Destruction : public ShooterTest {
protected:
    // `fields` goes into the component's table and `more` beside the crate. The tag sits on the
    // broken copy's root and not on its piece, so one fracture counts as one.
    void buildCrate(std::string_view crateClass, std::string_view fields, std::string_view more = "") {
        build(fmt::format(R"(
            {{ name = "Crate", position = {{ 0, 0, 0 }}, {{ "RigidBody", mass = 20 }},
                {{ "BoxCollider", center = {{ 0, 0.5, 0 }}, size = {{ 1, 1, 1 }} }},
                {{ "{}", FracturedObject = {{ name = "Broken", tag = "Broken",
                    {{ name = "Piece", {{ "RigidBody" }}, {{ "BoxCollider", size = {{ 0.4, 0.4, 0.4 }} }} }} }},
                    {} }} }},
            {})",
                          crateClass, fields, more));
    }

    /// A body of that tag thrown at the crate from the side at `speed`.
    void throwAt(std::string_view tag, float speed, float mass = 1) {
        Object& thrown = scene().root().addChild("Thrown");
        thrown.setTag(tag);
        // The sphere's edge starts 1.5 - 0.5 - 0.2 = 0.8 m from the crate's side, so at 3 m/s it
        // strikes after about 0.27 s.
        thrown.setPosition({-1.5F, 0.5F, 0});
        thrown.add<SphereCollider>([](SphereCollider& sphere) { sphere.radius = 0.2F; });
        thrown.add<RigidBody>([&](RigidBody& body) {
            // Without gravity it flies level and meets the middle of the crate at any speed.
            body.setUseGravity(false);
            body.setMass(mass);
        });
        frame();
        thrown.find<RigidBody>()->setVelocity({speed, 0, 0});
    }

    // FracturedObject itself is not counted while the crate is whole, so 0 means that nothing
    // broke.
    int brokenCopies() const { return static_cast<int>(scene().allTagged("Broken").size()); }
};

TEST_F(Destruction, ABulletLyingOnACrateBreaksItOnceAndThePiecesGoAfterTheirTime) {
    buildCrate("Zavtor.DestructibleSystem.DestructibleObject", "TimeToFracture = 0.2");
    throwAt("Bullet", 3);
    // Covers 0.27 s of flight and the 0.2 s until the fracture, which comes at about 0.47 s.
    wait(0.6);
    EXPECT_EQ(brokenCopies(), 1);
    EXPECT_FALSE(scene().root().findNamed("Crate")) << "gone 0.01 s after the fracture";
    // Brings the clock to 14.6 s, about 14.1 s after the fracture, so the pieces must still be
    // there. The next wait passes the 15 s.
    wait(14);
    EXPECT_EQ(brokenCopies(), 1);
    wait(1.5);
    EXPECT_EQ(brokenCopies(), 0) << "15 s after the fracture";
}

// The plain kind breaks for any body that strikes fast enough, the other two for the bullet tags
// listed here.
TEST_F(Destruction, OnlyAHeavyEnoughContactBreaksEachKind) {
    struct Case {
        std::string_view crateClass;
        std::string_view tag;
        float speed;  ///< As it strikes.
        bool breaks;
        float mass = 1000;  ///< kg; a light body is slowed by the very collision that reports it.
    };
    // A 1 kg body at 9 m/s must break the crate like one of 1000 kg, so the speed that counts is
    // the one before the collision slows it.
    const Case cases[] = {
        {"Zavtor.DestructibleSystem.DestructibleObject", "Untagged", 4.5F, false},
        {"Zavtor.DestructibleSystem.DestructibleObject", "Untagged", 9, true},
        {"Zavtor.DestructibleSystem.DestructibleObject", "Untagged", 9, true, 1},
        {"Zavtor.DestructibleSystem.DestructibleObject", "Untagged", 9, true, 20},
        {"Zavtor.DestructibleSystem.DestructibleObject", "Untagged", 4.5F, false, 1},
        {"Zavtor.DestructibleSystem.DestructibleObject1", "Bullet", 9, false},
        {"Zavtor.DestructibleSystem.DestructibleObject1", "Untagged", 9, false},
        {"Zavtor.DestructibleSystem.DestructibleObject1", "BulletShotgun", 3, true},
        {"Zavtor.DestructibleSystem.Destructible_Bullet", "BulletHeavy", 3, true},
    };
    for (const Case& each : cases) {
        // The kind whose name ends in _Bullet also shows another object when it breaks, so it gets
        // a hidden sign to show.
        const bool showing = each.crateClass.ends_with("_Bullet");
        // Each case builds its scene anew, so copies from the case before are not counted.
        buildCrate(each.crateClass, showing ? R"(Object_Show = "Sign")" : "",
                   R"({ name = "Sign", active = false })");
        throwAt(each.tag, each.speed, each.mass);
        // Enough for the slowest throw, which needs about 0.27 s to arrive.
        wait(0.5);
        EXPECT_EQ(brokenCopies(), each.breaks ? 1 : 0)
            << each.crateClass << " " << each.tag << " " << each.speed << " m/s, " << each.mass << " kg";
        if (showing) {
            EXPECT_TRUE(object("Sign").isActive());
        }
    }
}

TEST_F(Destruction, WithoutABrokenCopyItWarnsStaysWholeAndStillSlowsTime) {
    buildCrate("Zavtor.DestructibleSystem.DestructibleObject", "DoSlowmotionWhenDestroy = true");
    // Cleared after the build, because buildCrate always supplies a copy.
    component<DestructibleObject>().FracturedObject = {};
    throwAt("Bullet", 3);
    wait(0.3);
    const auto log = takeLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0], "warning: There is no 'Fractured Object' linked in Crate");
    EXPECT_FLOAT_EQ(scene().time().slowMotion(), 0.1F);
    object("Thrown").destroy();  // Each step of its contact would start the slow motion again.
    frame();
    const double slowedAt = scene().time().now();
    // Counts real time: 5 s at a tenth of the speed and 0.1 s at full speed make about 0.6 s of
    // game time.
    wait(5.1);
    EXPECT_FLOAT_EQ(scene().time().slowMotion(), 1) << "for 5 s of real time";
    EXPECT_LT(scene().time().now() - slowedAt, 1) << "which were half a second of game time";

    // A blast that reaches it directly says the same and leaves it whole.
    component<DestructibleObject>().FractureThisObject();
    EXPECT_EQ(takeLog(), std::vector<std::string>{"warning: There is no 'Fractured Object' linked in Crate"});
    // A fracture that could not happen must not be recorded as done.
    EXPECT_FALSE(component<DestructibleObject>().IsFractured);
}

TEST_F(Destruction, TheJumpingTestIsFalseWithoutACharacter) {
    buildCrate("Zavtor.DestructibleSystem.DestructibleObject", "DoSlowmotionWhenPlayerIsJumping = true");
    throwAt("Bullet", 3);
    wait(0.3);
    EXPECT_EQ(brokenCopies(), 1);
    // The crate breaks as usual, but nobody is there to be jumping, so time keeps its normal
    // speed.
    EXPECT_FLOAT_EQ(scene().time().slowMotion(), 1);
}

TEST_F(Destruction, TheBlastFallsOffToATenthAtItsEdge) {
    // Falls in a straight line from all of the damage to a tenth: at 2.5 m of 5 it is 100 - 90 *
    // 0.5 = 55. Beyond the radius it stays at 10, so falloff by itself spares nobody; the reach
    // has to be limited elsewhere.
    const std::pair<float, float> figures[] = {{0, 100}, {2.5F, 55}, {5, 10}, {7, 10}};
    for (const auto& [distance, damage] : figures)
        EXPECT_FLOAT_EQ(ExplosionBom::falloff(100, 5, distance), damage);
}

/// Characters at distances from a blast at the origin, and a wall where a test wants one.
class Blast : public Destruction {
protected:
    // `fields` comes last in the component's table, so a test can replace DamageCharacters, as the
    // one about pushing does.
    void buildBlast(std::string_view fields, std::string_view more) {
        build(fmt::format(R"(
            {{ name = "Blast", position = {{ 0, 0, 0 }}, {{ "Zavtor.PhysicsScripts.ExplosionBom",
                DamageCharacters = true, CharacterLayer = {{ layers.player, layers.character }}, {} }} }},
            {})",
                          fields, more));
        wait(0.1);
    }

    // `from` is the health that the character started with, and has to match the scene when that
    // is not 1000.
    float hurt(std::string_view name, float from = 1000) const {
        return from - component<Health>(name).current;
    }
};

TEST_F(Blast, ItHurtsByDistanceWholeNumbersOnlyAndNotBehindAWall) {
    buildBlast("", R"(
        zombie { name = "Near", position = { 0.01, 0, 0 }, health = 1000 },
        zombie { name = "Half", position = { 2.5, 0, 0 }, health = 1000 },
        zombie { name = "Hidden", position = { -2.5, 0, 0 }, health = 1000 },
        { name = "Wall", position = { -1.2, 1, 0 }, { "BoxCollider", size = { 0.3, 3, 3 } } },
        { name = "Drum", position = { 0, 0, 3.23 }, layer = layers.character, { "Health", maximum = 1000 },
            { "BoxCollider", size = { 0.5, 0.5, 0.5 } } })");
    call("Blast", "Zavtor.PhysicsScripts.ExplosionBom", "Explode");
    EXPECT_FLOAT_EQ(hurt("Half"), 55);
    // Hidden stands as far away as Half and would lose 55 too without the wall.
    EXPECT_FLOAT_EQ(hurt("Hidden"), 0) << "the wall stands between";
    // 3.23 m: 100 - 90 * 0.6462 = 41.8, cut to 41.
    EXPECT_FLOAT_EQ(hurt("Drum"), 41) << "a plain health is hurt without a sight line";
    EXPECT_FLOAT_EQ(hurt("Near"), 99) << "99.82 at 0.01 m, cut to a whole number";
}

TEST_F(Blast, ARadiusOfNothingHurtsNobodyAndABlastWithoutDamagePushesLater) {
    buildBlast("ExplosionRadious = 0",
               R"(zombie { name = "Near", position = { 0.3, 0, 0 }, health = 1000 })");
    call("Blast", "Zavtor.PhysicsScripts.ExplosionBom", "Explode");
    // The zombie is 0.3 m off and so outside a radius of 0; the tenth that falloff gives at any
    // distance must not reach it.
    EXPECT_FLOAT_EQ(hurt("Near"), 0);

    buildBlast("DamageCharacters = false, ExplosionForce = 20", R"(
        { name = "Box", position = { 1, 1.2, 0 }, { "RigidBody" }, { "BoxCollider", size = { 0.3, 0.3, 0.3 } } },
        zombie { name = "Near", position = { 0.5, 0, 0 }, health = 1000 })");
    call("Blast", "Zavtor.PhysicsScripts.ExplosionBom", "Explode");
    // One frame is less than the 0.1 s that the push waits, and the 0.15 s after it goes past that
    // moment.
    frame();
    EXPECT_LT(object("Box").find<RigidBody>()->velocity().x, 0.5F) << "not yet";
    wait(0.15);
    EXPECT_GT(object("Box").find<RigidBody>()->velocity().x, 1) << "0.1 s later";
    EXPECT_FLOAT_EQ(hurt("Near"), 0);
}

TEST_F(Blast, ItSetsOffABombWhoseOwnBlastKillsItsBearer) {
    buildBlast("", R"(
        require("combat.destructibles").bombZombie { zombie = { name = "Bomber", position = { 3, 0, 0 },
            health = 100 } })");
    int deaths = 0;
    component<Health>("Bomber").died.subscribe(component<Health>("Bomber"), [&] { ++deaths; });
    // At 3 m this blast does 100 - 90 * 0.6 = 46, too little for a health of 100, so the death has
    // to come from the bomb's own blast.
    call("Blast", "Zavtor.PhysicsScripts.ExplosionBom", "Explode");
    wait(0.3);
    EXPECT_TRUE(component<Health>("Bomber").isDead());
    // Two blasts reach the bearer, yet its death may be announced only once.
    EXPECT_EQ(deaths, 1);
    EXPECT_THAT(takeLog(), testing::Contains("info: Boom"));
}

TEST_F(Blast, ABombWithoutHealthWarnsAndDoesNothing) {
    // The bomb lies 30 m out, far beyond the blast, so the direct call is all that touches it.
    buildBlast("", R"({ name = "Loose Bomb", position = { 30, 0, 0 }, { "BoxCollider", size = { 1, 1, 1 } },
        { "Zavtor.DestructibleSystem.DestructibleBodyBom", Object_Show = "Loose Bomb" } })");
    EXPECT_FLOAT_EQ(component<DestructibleBodyBom>("Loose Bomb").DoDamageBom(50), 0);
    EXPECT_EQ(takeLog(),
              std::vector<std::string>{"warning: Could not do damage as the Health variable is null"});
}

}  // namespace
}  // namespace holdout
