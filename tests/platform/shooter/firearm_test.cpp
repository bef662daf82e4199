/*
 * Tests guns from the trigger to the target: rate of fire, reloading, bullet flight, damage,
 * ammunition, changing items and hit boxes. The range tests build a player with the given guns and
 * some scenery, level the camera, and then hold or tap the fire key. Shots are counted on the gun
 * and arrivals on a component added to the things being hit. The hit box tests do without a player
 * and launch bullets of their own, so that height and side are exact.
 */
#include "platform/shooter/items/firearm.h"
#include "platform/physics/contact_listener.h"
#include "platform/physics/rigid_body.h"
#include "platform/shooter/camera/camera_controller.h"
#include "platform/shooter/health/body_part.h"
#include "platform/shooter/items/inventory.h"
#include "platform/shooter/items/projectile.h"
#include "platform/shooter/shooter_fixture.h"

namespace holdout {
namespace {

/// Counts the bullets that arrive, and how fast.
class Target : public Component, public ContactListener {
public:
    int hits = 0;
    // The speed of the latest arrival that had a body, in metres a second.
    float speed = 0;

private:
    void onCollisionBegin(const Collision& collision) override {
        ++hits;
        // A collider without a rigid body brings no otherBody. Such a touch still counts as a hit,
        // but the last speed is kept.
        if (collision.otherBody != nullptr) speed = glm::length(collision.otherBody->velocity());
    }
};

class Shooting : public ShooterTest {
protected:
    void buildRange(std::string_view gun, std::string_view scenery = "") {
        build(
            fmt::format(R"(rig.player {{ position = {{ 0, 0, 0 }}, items = {{ {} }} }}, {})", gun, scenery));
        // With the camera level the shots fly flat, so a target's height can be chosen to match
        // the gun's. The wait lets the player and the camera settle first.
        component<CameraController>("Camera Rig").pitchTarget = 0;
        wait(0.5);
    }

    Firearm& gun() const { return component<Firearm>(); }
};

TEST_F(Shooting, TenSecondsOfFullAutomaticFireAtAnyFrameRate) {
    std::vector<int> shots;
    for (const double rate : {30.0, 60.0, 144.0}) {
        setFrameRate(rate);
        // Building afresh for each rate gives a new gun, whose count of shots starts at zero. The
        // magazine of 1000 keeps a reload from interrupting the ten seconds.
        buildRange(
            "items.gun { automatic = true, shotsPerSecond = 11, magazineSize = 1000, bulletsInMagazine = "
            "1000 }");
        hold(Action::Fire);
        wait(10);
        hold(Action::Fire, false);
        shots.push_back(gun().shotsFired());
    }
    // The first shot leaves at once and 11 a second follow for ten seconds: 1 + 110 = 111.
    for (const int count : shots) EXPECT_NEAR(count, 111, 1);
}

TEST_F(Shooting, ASemiAutomaticFiresOncePerPressAtMostAtItsRate) {
    buildRange("items.gun { shotsPerSecond = 2 }");
    hold(Action::Fire);
    wait(2);
    EXPECT_EQ(gun().shotsFired(), 1) << "holding the trigger";
    hold(Action::Fire, false);
    // At two shots a second the gun needs 0.5 s between shots. After the long hold it is ready, so
    // the first press fires, and the other five come too soon.
    for (int press = 0; press < 6; ++press) tap(Action::Fire);
    EXPECT_EQ(gun().shotsFired(), 2) << "six presses within half a second";
    EXPECT_EQ(gun().bulletsInMagazine, 10);
}

TEST_F(Shooting, AnEmptyMagazineReloadsFromTheBulletsCarriedAndThenStaysEmpty) {
    buildRange(
        "items.gun { automatic = true, shotsPerSecond = 20, magazineSize = 5, totalBullets = 7, "
        "reloadSeconds = 1 }");
    hold(Action::Fire);
    // Five bullets at 20 a second are gone after about 0.2 s, and the reload of 1 s begins.
    wait(0.5);
    EXPECT_EQ(gun().shotsFired(), 5);
    EXPECT_TRUE(gun().isReloading());
    // The reload ends about 1.2 s after the trigger was pulled, and the next five shots are over
    // by about 1.5 s, before this wait ends at 1.6 s.
    wait(1.1);
    EXPECT_EQ(gun().shotsFired(), 10) << "fires again once the reload is done";
    wait(2);
    // Two of the seven carried bullets were left for the second reload, so the gun fires 5 + 5 + 2
    // = 12 in all and then has nothing more to load.
    EXPECT_EQ(gun().shotsFired(), 12);
    EXPECT_EQ(gun().bulletsInMagazine, 0);
    EXPECT_EQ(gun().totalBullets, 0);
}

TEST_F(Shooting, ABulletStopsAtAThinWallAndArrivesAtItsFlightSpeed) {
    // At 400 m/s a bullet covers more than 6 m in a sixtieth of a second, while the wall is 0.02 m
    // thick. Checking only where the bullet is at each step would miss the wall, and the block
    // behind would take the hit.
    buildRange(
        "items.gun { automatic = true, shotsPerSecond = 10, magazineSize = 50, bulletSpeed = 400, spread = 0 "
        "}",
        R"({ name = "Wall", position = { 0.2, 1.4, 10 }, { "BoxCollider", size = { 4, 4, 0.02 } } },
                  { name = "Behind", position = { 0.2, 1.4, 14 }, { "BoxCollider", size = { 4, 4, 1 } } })");
    auto& wall = object("Wall").add<Target>();
    auto& behind = object("Behind").add<Target>();
    hold(Action::Fire);
    // Shots leave at 0, 0.1 and so on up to 1.9 s, which makes 20. Letting go at 1.95 s stays
    // clear of the moment when a 21st would be due.
    wait(1.95);
    hold(Action::Fire, false);
    wait(0.5);

    EXPECT_EQ(wall.hits, 20);
    EXPECT_EQ(behind.hits, 0);
    EXPECT_FLOAT_EQ(wall.speed, 400);
    EXPECT_TRUE(scene().allTagged("Bullet").empty()) << "every bullet is gone";
}

TEST_F(Shooting, BulletsHurtWhatTheyHitAndWalkingIntoAmmunitionFillsTheGun) {
    buildRange(
        R"(items.gun { damage = 30, spread = 0, totalBullets = 0 }, items.gun { displayName = "Rifle" })",
        R"({ name = "Dummy", layer = layers.character, position = { 0.2, 0, 8 },
                    { "RigidBody", kinematic = true }, { "CapsuleCollider", center = { 0, 0.9, 0 } },
                    { "Health", maximum = 100 } },
                  { name = "Ammunition", layer = layers.zone, position = { 0, 0.5, 3 },
                    { "SphereCollider", radius = 0.5, trigger = true }, { "PickUp", item = "Pistol", bullets = 24 } })");
    tap(Action::Fire);
    wait(0.5);
    EXPECT_FLOAT_EQ(component<Health>("Dummy").current, 70);

    // Walking at about 3 m/s for 1.5 s takes the player some 4.5 m, through the ammunition at z =
    // 3.
    hold(Action::Move, Vec2{0, 1});
    wait(1.5);
    EXPECT_EQ(gun().totalBullets, 24);
    EXPECT_EQ(component<Firearm>("Rifle").totalBullets, 48) << "only the gun named gets them";
}

TEST_F(Shooting, SomebodyBetweenTheCameraAndThePlayerDoesNotTakeTheShot) {
    // The bystander stands 1.5 m behind the player, while the camera is about 3.2 m behind. A shot
    // aimed along the camera's line must therefore not start from, or stop at, somebody on the
    // camera's side of the player.
    buildRange("items.gun { spread = 0 }",
               R"({ name = "Behind", layer = layers.character, position = { 0.4, 0, -1.5 },
                    { "RigidBody", kinematic = true }, { "CapsuleCollider", center = { 0, 0.9, 0 } },
                    { "Health", maximum = 100 } },
                  { name = "Ahead", position = { 0, 1.5, 10 }, { "BoxCollider", size = { 10, 3, 0.1 } } })");
    auto& ahead = object("Ahead").add<Target>();
    tap(Action::Fire);
    wait(0.3);
    EXPECT_EQ(ahead.hits, 1);
    EXPECT_FLOAT_EQ(component<Health>("Behind").current, 100);
}

TEST_F(Shooting, TheNextItemSkipsLockedOnes) {
    buildRange(R"(items.gun { displayName = "A" }, items.gun { displayName = "B", unlocked = false },
                  items.gun { displayName = "C" })");
    Inventory& inventory = component<Inventory>("Player");
    EXPECT_EQ(inventory.held()->displayName, "A");
    tap(Action::NextItem);
    EXPECT_EQ(inventory.held()->displayName, "C");
    EXPECT_FALSE(object("B").isActive());
    // Stepping on from the last item wraps round to the first, and stepping back from the first
    // wraps to the last. B is passed over in both directions.
    tap(Action::NextItem);
    EXPECT_EQ(inventory.held()->displayName, "A");
    tap(Action::PreviousItem);
    EXPECT_EQ(inventory.held()->displayName, "C");
    EXPECT_TRUE(object("C").isActive());
    EXPECT_FALSE(object("A").isActive());
}

/// A figure with hit boxes on its bones, and a wall behind it.
class HitBoxes : public Shooting {
protected:
    void SetUp() override {
        // The figure has a capsule round its whole body as well as colliders on its bones, which
        // lets the tests tell which of them stops a bullet.
        build(R"(
            { name = "Figure", layer = layers.character, position = { 0, 0, 5 },
                { "RigidBody", kinematic = true }, { "CapsuleCollider", center = { 0, 0.9, 0 }, radius = 0.35 },
                { "Health", maximum = 100 }, { "GroundMovement" }, { "Aiming" }, { "Character" },
                require("character.body")({ animations = require("character.animations.zombie")("reaching",
                    "fallBack"), colliders = true }) },
            { name = "Wall", position = { 0, 1, 8 }, { "BoxCollider", size = { 4, 2, 0.1 } } })");
        // Must be in place before a bullet is fired: it is what turns 10 points of damage into 50
        // at the head.
        object("Head").add<BodyPart>([](BodyPart& part) { part.multiplier = 5; });
        wait(0.5);
    }

    /// Fires one bullet along z at that height and side.
    void shootAt(float x, float height) {
        // Each shot is a new object placed at z = 0 and flying along +z, toward the figure at z =
        // 5 and the wall at z = 8.
        Object& flying = scene().root().addChild("Bullet");
        flying.setPosition({x, height, 0});
        flying.add<Projectile>([](Projectile& bullet) {
            bullet.velocity = {0, 0, 200};
            bullet.damage = 10;
        });
        // Time for 40 m at 200 m/s, so the bullet has met the figure or the wall when this
        // returns.
        wait(0.2);
    }
};

TEST_F(HitBoxes, ABulletBetweenTheLegsGoesOnAndOneInTheHeadCountsForMore) {
    auto& wall = object("Wall").add<Target>();
    // At this height the line runs through the space between the legs but inside the capsule,
    // whose radius is 0.35. Full health and a hit on the wall show that bullets heed the bones'
    // colliders and not the capsule.
    shootAt(0, 0.3F);
    EXPECT_FLOAT_EQ(component<Health>("Figure").current, 100);
    EXPECT_EQ(wall.hits, 1);

    shootAt(0, 1.1F);
    EXPECT_FLOAT_EQ(component<Health>("Figure").current, 90);
    // Taken from the bone as it is now, since the animation's pose decides how high the head is.
    // The bone's origin is lower than the spot aimed at, hence the 0.15.
    const float head = object("Head").position().y + 0.15F;
    shootAt(0, head);
    EXPECT_FLOAT_EQ(component<Health>("Figure").current, 40);
    // Still the one bullet from between the legs: those that struck the body and the head went no
    // further.
    EXPECT_EQ(wall.hits, 1);
}

}  // namespace
}  // namespace holdout
