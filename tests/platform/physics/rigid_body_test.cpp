/*
 * Runs rigid bodies through whole scenes and checks where they end up, how fast they move and
 * whether they sleep. Tests set velocities, pushes or positions, let time pass with wait or frame,
 * and then read the result from the body or its object. Expected values come from sizes, masses
 * and the physics step of 0.02 s. The last test needs no scene and compares the layer table with
 * itself.
 */
#include "platform/physics/layer_table.h"
#include "platform/physics/physics_fixture.h"

namespace holdout {
namespace {

using Bodies = OnAFloor;

// The capsule's centre is at half its height, so the object's position is at its feet. Without
// friction the floor does not slow it, and the closing comma lets more objects follow.
constexpr const char* walker = R"(
    { name = "Walker", layer = layers.player, position = { 100, 0, 60 },
        { "RigidBody", mass = 70, friction = 0, rotationLocked = true },
        { "CapsuleCollider", center = { 0, 0.9, 0 }, radius = 0.3, height = 1.8 } },)";

TEST_F(Bodies, EveryShapeLandsOnTheFloorHoweverFastAndFallsAsleep) {
    for (const char* collider :
         {R"({ "BoxCollider", size = { 0.2, 0.2, 0.2 } })", R"({ "SphereCollider", radius = 0.1 })",
          R"({ "CylinderCollider", radius = 0.3, height = 0.2 })",
          R"({ "CapsuleCollider", radius = 0.1, rotation = { 90, 0, 0 } })"}) {
        SCOPED_TRACE(collider);
        build(
            fmt::format(R"({{ name = "It", position = {{ 80, 9, 50 }}, {{ "RigidBody" }}, {} }})", collider));
        // At 150 m/s a body covers 3 m in one step, three times the floor's thickness, so testing
        // only where each step ends could miss the floor. Each shape has 0.1 m below its centre
        // when at rest, hence the common height.
        body("It").setVelocity({0, -150, 0});
        wait(4);
        EXPECT_NEAR(position("It").y, 0.1F, 0.02F);
        EXPECT_TRUE(body("It").isSleeping());
    }
}

TEST_F(Bodies, PushesActByTheirKind) {
    build(R"({ name = "It", position = { 0, 9, 0 }, { "RigidBody", mass = 4, useGravity = false },
               { "BoxCollider" } })");
    body("It").push({8, 0, 0}, Push::Impulse);
    body("It").push({0, 200, 0}, Push::Force);
    body("It").push({0, 0, 200}, Push::Acceleration);
    wait(0.2);
    // With mass 4, the impulse gives 8 / 4 = 2. The force gives 200 / 4 * 0.02 = 1 and the
    // acceleration 200 * 0.02 = 4, because both act for a single step although ten go by.
    EXPECT_TRUE(isNear(body("It").velocity(), {2, 1, 4}));
    EXPECT_TRUE(isNear(body("It").angularVelocity(), Vec3(0)));
}

TEST_F(Bodies, AnExplosionFadesWithDistanceAndLifts) {
    build(R"({ name = "Near", position = { 3, 9, 0 }, { "RigidBody" }, { "BoxCollider" } },
             { name = "Far", position = { 6, 9, 0 }, { "RigidBody" }, { "BoxCollider" } })");
    for (const char* name : {"Near", "Far"}) body(name).pushByExplosion(10, {0, 9, 0}, 5, 4, Push::Impulse);
    // Near's closest face is 2.5 m away, half the radius of 5, which leaves 5 of the strength of
    // 10. The lift moves the origin 4 m down, so the direction is (3, 4) / 5 and the velocity (3,
    // 4, 0). Far's closest face is at 5.5 m, out of reach.
    EXPECT_TRUE(isNear(body("Near").velocity(), {3, 4, 0}));
    EXPECT_TRUE(isNear(body("Far").velocity(), Vec3(0)));
}

TEST_F(Bodies, ABodyTurnedEveryFrameGlidesEvenlyAtAnyFrameRate) {
    // None of these rates matches the 50 steps a second, so a frame can hold no step or several.
    // The walker must still advance 5 / rate in each one, about 0.083 m at 60.
    for (const double rate : {30, 60, 144}) {
        build(walker);
        setFrameRate(rate);
        body("Walker").setVelocity({0, 0, 5});
        wait(0.5);
        for (int i = 0; i < 200; ++i) {
            const Vec3 before = position("Walker");
            const Quat facing = rotationAbout(worldUp, static_cast<float>(i));
            // Turning the object from outside must neither restart nor hold up its movement
            // between steps.
            object("Walker").setRotation(facing);
            frame();
            ASSERT_TRUE(isNear(position("Walker") - before, {0, 0, 5 / rate}, 0.004F)) << rate;
            ASSERT_TRUE(isNear(object("Walker").forward(), facing * worldForward));
        }
        EXPECT_NEAR(position("Walker").y, 0, 0.01F);
    }
}

TEST_F(Bodies, ASleeperGoesOnFromWhereItIsPutAndWakesWhenItsSupportGoes) {
    build(R"({ name = "Shelf", position = { 10, 2.5, 0 }, { "BoxCollider" } },
             { name = "Crate", position = { 0, 0.5, 0 }, { "RigidBody" }, { "BoxCollider" } })");
    wait(3);
    // The crate has had time to fall asleep on the floor. Put above the shelf, whose top is at 3,
    // it must drop and settle with its centre at 3.5.
    object("Crate").setPosition({10, 4, 0});
    wait(4);
    EXPECT_TRUE(isNear(position("Crate"), {10, 3.5F, 0}, 0.03F));
    ASSERT_TRUE(body("Crate").isSleeping());

    // Nothing touches the crate itself here; losing what it rests on has to be enough to wake it.
    object("Shelf").destroy();
    wait(2);
    EXPECT_NEAR(position("Crate").y, 0.5F, 0.02F);
}

TEST_F(Bodies, AKinematicBodyStaysPutAndShovesSleepersAside) {
    build(R"({ name = "Zombie", layer = layers.character, position = { 0, 0.6, -2 },
                 { "RigidBody", kinematic = true }, { "BoxCollider" } },
             { name = "Crate", position = { 0, 0.5, 0 }, { "RigidBody" }, { "BoxCollider" } })");
    wait(3);
    // 200 moves of 0.02 m bring the zombie from z = -2 to 2. Its front is then at 2.5, which
    // pushes the crate's centre to about 3. Its height stays at 0.6, as gravity does not pull a
    // kinematic body.
    for (int i = 0; i < 200; ++i) {
        object("Zombie").setPosition(position("Zombie") + Vec3(0, 0, 0.02F));
        frame();
    }
    EXPECT_TRUE(isNear(position("Zombie"), {0, 0.6F, 2}));
    EXPECT_GT(position("Crate").z, 2.8F);

    object("Zombie").setPosition({20, 3, 0});
    body("Zombie").setKinematic(false);
    wait(2);
    EXPECT_NEAR(position("Zombie").y, 0.5F, 0.02F);
}

TEST_F(Bodies, AWallStopsAWalkerUnlessItIsIgnoredOrTheWalkerIsATrigger) {
    // The change is made halfway through the walk, so it must take effect on a body already
    // moving. The velocity is set again each frame because the wall would take it away. Gravity is
    // off, since as a trigger the walker would no longer be held up by the floor.
    const auto walksThrough = [&](auto prepare) {
        build(fmt::format(R"({} {{ name = "Wall", position = {{ 100, 1, 62 }},
                                   {{ "BoxCollider", size = {{ 9, 2, 0.1 }} }} }})",
                          walker));
        body("Walker").setUseGravity(false);
        for (int i = 0; i < 120; ++i) {
            if (i == 60) prepare();
            body("Walker").setVelocity({0, 0, 5});
            frame();
        }
        return position("Walker").z > 62;
    };
    EXPECT_FALSE(walksThrough([] {}));
    EXPECT_TRUE(walksThrough([&] { component<Collider>("Walker").setTrigger(true); }));
    EXPECT_TRUE(walksThrough([&] { physics().ignoreCollisions(object("Walker"), object("Wall")); }));
    // The second call names the pair the other way round and must still undo the first.
    EXPECT_FALSE(walksThrough([&] {
        physics().ignoreCollisions(object("Walker"), object("Wall"));
        physics().ignoreCollisions(object("Wall"), object("Walker"), false);
    }));
}

TEST_F(Bodies, ChildCollidersAreOneBodyThatTipsOverItsCentreOfMass) {
    build(R"({ name = "Table", position = { 0, 1, 0 }, { "RigidBody" },
                 { name = "Left", position = { -1, -0.5, 0 }, { "BoxCollider" } },
                 { name = "Right", position = { 1, -0.5, 0 }, { "BoxCollider" } } })");
    wait(1);
    // The two boxes are centred 0.5 m below the table's own position, and so is their common
    // centre of mass.
    EXPECT_TRUE(isNear(body("Table").worldCenterOfMass(), {0, 0.5F, 0}, 0.02F));
    // A hit names the child that owns the collider, although both children form the table's single
    // body.
    EXPECT_EQ(physics().raycast({{1, 5, 0}, -worldUp}, 9).value().object().name(), "Right");
    EXPECT_EQ(physics().bodyCount(), 1);

    // The boxes reach only 0.5 m forward, so a centre of mass 2 m out has no support beneath it.
    // An up.y below 0.5 means a tilt of more than 60 degrees.
    body("Table").setCenterOfMass({0, 0, 2});
    wait(1);
    EXPECT_LT(object("Table").up().y, 0.5F);

    object("Table").destroy();
    frame();
    EXPECT_EQ(physics().bodyCount(), 0);
}

TEST(LayerTable, IsTheSameFromBothSides) {
    for (int a = 0; a < layer::count; ++a) {
        // Stopping below a visits each pair of different layers once.
        for (int b = 0; b < a; ++b) {
            EXPECT_EQ(solidPartners(a).contains(b), solidPartners(b).contains(a)) << a << " and " << b;
        }
    }
}

}  // namespace
}  // namespace holdout
