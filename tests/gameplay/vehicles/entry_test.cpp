/*
 * Plays getting into and out of vehicles through the Interact action and the drive button, and
 * checks the states, the seat and the way out. buildBeside() puts the player next to the car and
 * waits a second, so that NearestVehicle is set before a press. A press starts the entry, and a
 * quarter of a second later the character drives; the next press switches the vehicle off and
 * starts the exit. A seated character has a trigger collider and no gravity, which is what
 * isCharacterDriving() reads.
 */
#include "gameplay/vehicles/drive_button.h"
#include "gameplay/vehicles/vehicle_fixture.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/shooter/character/footsteps.h"

namespace holdout {
namespace {

/// The car at the origin facing +z, its entry area on its left, and the player standing beside that.
class Entry : public VehicleTest {
protected:
    // `fields` goes into the driving ability of the player, and `more` adds entries to the scene
    // list. An empty `more` leaves a trailing comma, which a Lua table allows.
    void buildBeside(std::string_view more = "", std::string_view fields = "") {
        build(fmt::format(R"({}, car {{ name = "Car" }}, {})", player("{ -2.2, 0, 0 }", fields), more));
        object("Player").add<Footsteps>();
        wait(1);
    }

    bool isCharacterDriving() const {
        const Character& player = character();
        return player.collider()->isTrigger() && !player.body()->usesGravity();
    }
};

TEST_F(Entry, APressGetsInAfterAMomentAndAnotherGetsOutBesideIt) {
    buildBeside();
    ASSERT_EQ(driving().NearestVehicle.get(), &vehicle("Car"));
    tap(Action::Interact);
    EXPECT_TRUE(driving().IsCharacterEntering());
    EXPECT_FALSE(component<Footsteps>("Player").isEnabled());
    wait(0.25);
    EXPECT_TRUE(driving().IsDriving());
    EXPECT_TRUE(vehicle("Car").IsOn);
    EXPECT_TRUE(isCharacterDriving());
    EXPECT_TRUE(isNear(position("Player"), object("Seat").position(), 0.05F));

    // The stick drives the car now, and the character rides in it.
    hold(Action::Move, Vec2{0, 1});
    wait(2);
    hold(Action::Move, Vec2{0, 0});
    EXPECT_GT(position("Car").z, 3);
    EXPECT_TRUE(isNear(position("Player"), object("Seat").position(), 0.05F));
    wait(3);

    tap(Action::Interact);
    EXPECT_FALSE(vehicle("Car").IsOn);
    EXPECT_TRUE(driving().IsCharacterExiting());
    // The character is moved out with the press itself, while the state still says exiting; only
    // the state needs the quarter second that follows.
    EXPECT_TRUE(isNear(position("Player"), object("Exit Point").position(), 0.1F));
    EXPECT_TRUE(component<Footsteps>("Player").isEnabled());
    wait(0.25);
    EXPECT_FALSE(driving().IsCharacterExiting());
    EXPECT_FALSE(isCharacterDriving());
    hold(Action::Move, Vec2{-1, 0});
    wait(1);
    EXPECT_LT(position("Player").x, object("Exit Point").position().x - 2);
}

TEST_F(Entry, APressIsRefusedForAFastCharacterOrVehicle) {
    struct Case {
        const char* story;
        float walk;      // of the stick
        float carSpeed;  // m/s at the press
        bool enters;
    };
    // The cases sit on the limits: a car rolling at 2.9 m/s can be entered and one at 3 m/s
    // cannot, while half a stick already makes the character too fast.
    for (const Case& each :
         {Case{"walking at 1.5 m/s", 0.5F, 0, false}, Case{"the car rolls at 3 m/s", 0, 3, false},
          Case{"the car rolls at 2.9 m/s", 0, 2.9F, true}}) {
        SCOPED_TRACE(each.story);
        buildBeside();
        if (each.walk > 0) {
            // Starting 1 m back and walking for half a second at 1.5 m/s ends near z = -0.25,
            // still beside the entry area, so that speed and not distance causes the refusal.
            object("Player").setPosition({-2.2F, 0, -1});
            hold(Action::Move, Vec2{0, each.walk});
            wait(0.5);
        }
        vehicle("Car").RigidBody->setVelocity({0, 0, each.carSpeed});
        tap(Action::Interact);
        hold(Action::Move, Vec2{0, 0});
        EXPECT_EQ(driving().IsCharacterEntering(), each.enters);
    }
}

TEST_F(Entry, MovingWhileGettingInCancelsAndTheFeetSoundAgain) {
    buildBeside();
    int cancelled = 0;
    driving().OnCancelEnterVehicle.subscribe(vehicle("Car"), [&] { ++cancelled; });
    tap(Action::Interact);
    hold(Action::Move, Vec2{0, 1});
    // Longer than the quarter second that an undisturbed entry takes, so without the cancel the
    // player would be driving by now.
    wait(0.4);
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(driving().IsDriving());
    EXPECT_FALSE(vehicle("Car").IsOn);
    EXPECT_EQ(driving().CurrentVehicle.get(), nullptr);
    EXPECT_TRUE(component<Footsteps>("Player").isEnabled());
}

TEST_F(Entry, EnablingAgainKeepsOneSubscriptionSoAPressActsOnce) {
    buildBeside();
    Signal<>& interact = input().started(Action::Interact);
    // Counted while the ability is enabled, so its own subscription is in the baseline. A
    // subscription left behind by either round would raise the count.
    const std::size_t listening = interact.listenerCount();
    for (int i = 0; i < 2; ++i) {
        driving().setEnabled(false);
        driving().setEnabled(true);
    }
    EXPECT_EQ(interact.listenerCount(), listening);
}

TEST_F(Entry, WithoutARigTheStartVehicleSeatsAtItsOriginAndTheExitIsThreeMetresLeft) {
    build(fmt::format(R"({}, {{ name = "Cart", layer = layers.vehicle, position = {{ 10, 0.5, 0 }},
        rotation = {{ 0, 90, 0 }}, {{ "RigidBody", mass = 200 }}, {{ "BoxCollider" }}, {{ "CarController" }} }})",
                      player("{ 0, 0, 0 }", R"(_startVehicle = "Cart")")));
    // A start vehicle seats the player without a press or the delay of getting in.
    frame();
    EXPECT_TRUE(driving().IsDriving());
    EXPECT_TRUE(isNear(position("Player"), position("Cart"), 0.05F));
    wait(1);
    tap(Action::Interact);
    EXPECT_FALSE(vehicle("Cart").IsOn);
    // Facing +x, its left is -z.
    EXPECT_TRUE(isNear(position("Player"), position("Cart") + Vec3{0, 0, 3}, 0.05F) ||
                isNear(position("Player"), position("Cart") - Vec3{0, 0, 3}, 0.05F));
    // A yaw of 90 degrees turns forward from +z to +x and left from -x to +z, so the three metres
    // are added to z.
    EXPECT_NEAR(position("Player").z, position("Cart").z + 3, 0.05F);
}

TEST_F(Entry, ANearerAreaBehindAWallHidesEveryVehicle) {
    // The area of Near begins 0.8 m to the right, behind a wall at 0.5 m; that of Far begins 1.3 m
    // to the left in plain view. The hidden nearer one must not make way for the farther one.
    build(fmt::format(R"({},
        wall("Wall", {{ 0.5, 1, 0 }}, {{ 0.1, 2, 3 }}),
        {{ name = "Near", position = {{ 1, 0, 0 }}, {{ "CarController" }}, {{ "RigidBody", kinematic = true }},
          {{ name = "Near Area", tag = "VehicleArea", layer = layers.zone, position = {{ 0, 0.9, 0 }},
             {{ "BoxCollider", size = {{ 0.4, 0.4, 0.4 }}, trigger = true }} }} }},
        {{ name = "Far", position = {{ -1.5, 0, 0 }}, {{ "CarController" }}, {{ "RigidBody", kinematic = true }},
          {{ name = "Far Area", tag = "VehicleArea", layer = layers.zone, position = {{ 0, 0.9, 0 }},
             {{ "BoxCollider", size = {{ 0.4, 0.4, 0.4 }}, trigger = true }} }} }})",
                      player("{ 0, 0, 0 }")));
    wait(1);
    EXPECT_EQ(driving().NearestVehicle.get(), nullptr);
    object("Wall").setActive(false);
    wait(1);
    EXPECT_EQ(driving().NearestVehicle.get(), &vehicle("Near"));
}

TEST_F(Entry, AVehicleDestroyedUnderItsDriverLeavesItWalking) {
    buildBeside();
    tap(Action::Interact);
    wait(0.5);
    ASSERT_TRUE(driving().IsDriving());
    object("Car").destroy();
    wait(0.2);
    EXPECT_FALSE(driving().IsDriving());
    EXPECT_FALSE(isCharacterDriving());
    const Vec3 left = position("Player");
    hold(Action::Move, Vec2{0, 1});
    wait(1);
    EXPECT_GT(position("Player").z - left.z, 2);
    // A height near 0 shows that the collider is solid and gravity is back: the player has neither
    // sunk through the floor nor stayed at the height of the seat.
    EXPECT_NEAR(position("Player").y, 0, 0.05F);
}

TEST_F(Entry, TheWayOutIsNeverIntoAWall) {
    // The wall fills x from -1.7 to -1.3 along 8 m, which blocks the left side, so the player has
    // to come out on the right. It starts in the car because the wall also stands between it and
    // the entry side.
    buildBeside(R"(wall("Wall", { -1.5, 1.5, 0 }, { 0.4, 3, 8 }))", R"(_startVehicle = "Car")");
    ASSERT_TRUE(driving().IsDriving());
    tap(Action::Interact);
    EXPECT_GT(position("Player").x, 0.9F);
    EXPECT_NEAR(position("Player").y, 0, 0.05F);
}

TEST_F(Entry, ARoamingVehicleRefusesPeople) {
    build(fmt::format(R"({}, car {{ name = "Roamer", roams = true }})", player("{ -2.2, 0, 0 }")));
    // Held still, so that the speed of the car cannot be the reason for the refusal.
    vehicle("Roamer").RigidBody->setKinematic(true);
    wait(1);
    ASSERT_EQ(driving().NearestVehicle.get(), &vehicle("Roamer"));
    tap(Action::Interact);
    EXPECT_FALSE(driving().IsCharacterEntering());
}

TEST_F(Entry, TheDriveButtonGetsIntoAVehicleWhateverItsSpeed) {
    buildBeside(R"({ name = "Touch", { "Canvas" }, { name = "Drive", { "DriveButton" } } })");
    DriveButton& button = component<DriveButton>("Drive");
    EXPECT_TRUE(button.isOffered());
    vehicle("Car").RigidBody->setVelocity({0, 0, 10});
    button.Press();
    EXPECT_TRUE(driving().IsCharacterEntering());
    // Nothing is offered during the entry. The button returns once the player drives, and then it
    // is the way out.
    EXPECT_FALSE(button.isOffered());
    wait(0.25);
    EXPECT_TRUE(button.isOffered());
    button.Press();
    EXPECT_TRUE(driving().IsCharacterExiting());
}

}  // namespace
}  // namespace holdout
