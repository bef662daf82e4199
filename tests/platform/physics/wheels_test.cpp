/*
 * Each test describes a car as scene text, lets simulated time pass and then compares what the
 * wheels and the body report with figures worked out by hand. The fixture builds the scene and
 * finds parts of it by object name. Torques, brakes and steering are set directly on the wheels
 * after building. The waits matter: the car starts 0.2 m up, so a reading taken before its springs
 * have settled would measure the drop.
 */
#include <numbers>

#include "platform/physics/physics_fixture.h"
#include "platform/physics/wheel_collider.h"

namespace holdout {
namespace {

/// A 1200 kg box on four sprung wheels, 1.6 m apart across and 2.6 m along.
class Wheels : public OnAFloor {
protected:
    // The text passes through fmt::format, so its own braces are doubled. `extra` is put in as an
    // argument and keeps single ones.
    void buildCar(std::string_view extra = "") {
        build(fmt::format(R"(
            {{ name = "Car", layer = layers.vehicle, position = {{ 0, 0.2, 0 }},
                {{ "RigidBody", mass = 1200, centerOfMass = {{ 0, 0.3, 0 }} }},
                {{ "BoxCollider", center = {{ 0, 0.7, 0 }}, size = {{ 1.8, 0.6, 4 }} }},
                {{ name = "FL", position = {{ -0.8, 0.6, 1.3 }}, {{ "WheelCollider" }} }},
                {{ name = "FR", position = {{ 0.8, 0.6, 1.3 }}, {{ "WheelCollider" }} }},
                {{ name = "RL", position = {{ -0.8, 0.6, -1.3 }}, {{ "WheelCollider" }} }},
                {{ name = "RR", position = {{ 0.8, 0.6, -1.3 }}, {{ "WheelCollider" }} }} }},
            {})",
                          extra));
    }

    WheelCollider& wheel(std::string_view name) const { return component<WheelCollider>(name); }
    void forEachWheel(auto&& work) const {
        for (const char* name : {"FL", "FR", "RL", "RR"}) work(wheel(name));
    }
};

TEST_F(Wheels, ACarSettlesOnItsSpringsAndBrakedStaysWithinACentimetre) {
    buildCar();
    forEachWheel([](WheelCollider& each) { each.brakeTorque = 100; });
    wait(3);
    // Each spring carries a quarter: 9.81 / (4 × 30) = 0.082 m pressed in, so 0.168 m of 0.25 left.
    forEachWheel([](WheelCollider& each) {
        EXPECT_TRUE(each.isGrounded());
        EXPECT_NEAR(each.suspensionLength(), 0.168F, 0.01F);
    });
    // Taken after settling, so the distance measured later is creep and not the drop onto the
    // springs.
    const Vec3 parked = position("Car");
    wait(10);
    EXPECT_LT(glm::distance(position("Car"), parked), 0.01F);
}

TEST_F(Wheels, MotorTorqueDrivesAndTheWheelsTellHowTheyRoll) {
    buildCar();
    wait(1);
    // The rear wheels drive and the front ones roll freely, so rpm read at FL follows the road
    // speed without motor slip.
    for (const char* name : {"RL", "RR"}) wheel(name).motorTorque = 400;
    wait(3);
    const float speed = body("Car").velocity().z;
    // Without losses, 2 × 400 / 0.35 = 2286 N on 1200 kg gives 1.9 m/s², or about 5.7 m/s after 3
    // s.
    EXPECT_GT(speed, 3);
    // A wheel of 0.35 m that rolls without sliding: v / (2π r) turns a second.
    EXPECT_NEAR(wheel("FL").rpm(), speed / (2 * std::numbers::pi_v<float> * 0.35F) * 60, 3);
    WheelContact contact;
    ASSERT_TRUE(wheel("RR").getGroundHit(contact));
    EXPECT_EQ(&contact.collider->object(), &object("Floor"));
    EXPECT_TRUE(isNear(contact.normal, worldUp));
    EXPECT_TRUE(isNear(contact.forwardDirection, worldForward));
    // An even share is 2943 N. The wide margin leaves room for the load that shifts backward under
    // acceleration.
    EXPECT_NEAR(contact.force, 1200 * 9.81F / 4, 600);
    Vec3 centre{0};
    Quat turned = noRotation;
    wheel("FL").getWorldPose(centre, turned);
    EXPECT_NEAR(centre.y, 0.35F, 0.02F);

    // A brake that outweighs the motor stops the car.
    for (const char* name : {"RL", "RR"}) wheel(name).brakeTorque = 3000;
    wait(3);
    EXPECT_NEAR(body("Car").velocity().z, 0, 0.05F);
}

TEST_F(Wheels, SteeringTurnsTowardItsSign) {
    for (const float angle : {25.0F, -25.0F}) {
        SCOPED_TRACE(angle);
        // Built anew for each angle, so the second turn also starts straight and at rest.
        buildCar();
        wait(1);
        for (const char* name : {"RL", "RR"}) wheel(name).motorTorque = 300;
        for (const char* name : {"FL", "FR"}) wheel(name).steerAngle = angle;
        wait(3);
        // The product is positive when both signs agree: x = -2 at -25 degrees gives 50.
        EXPECT_GT(position("Car").x * angle, 0);
        EXPECT_GT(object("Car").forward().x * angle, 0);
    }
}

TEST_F(Wheels, AWheelTakenOffLeavesTheOthersCarryingTheBody) {
    buildCar();
    wait(1);
    object("FL").destroy();
    wait(1);
    // It rests on the front left corner and the two wheels beside it; the one across may lift.
    for (const char* name : {"FR", "RL"}) EXPECT_TRUE(wheel(name).isGrounded()) << name;
    // The point is the box's lower front left corner: 0.7 - 0.3 = 0.4 up, 0.9 left, 2 ahead. On
    // four settled wheels it would be about 0.32 m high.
    EXPECT_LT(object("Car").toWorldPoint({-0.9F, 0.4F, 2}).y, 0.1F);
    component<RigidBody>("Car").setMass(600);
    wait(1);
    for (const char* name : {"FR", "RL"}) EXPECT_TRUE(wheel(name).isGrounded()) << name;
}

TEST_F(Wheels, TheGroundIsFoundInsideATriggerAndNotOnIt) {
    // Zone spans heights -1 to 3 and so encloses the wheels. Pad's top at 0.4 lies between their
    // mounts and the floor, where a search downward meets it first.
    buildCar(R"({ name = "Zone", layer = layers.zone, position = { 0, 1, 0 },
                  { "BoxCollider", size = { 10, 4, 10 }, trigger = true } },
                { name = "Pad", layer = layers.zone, position = { 0, 0.2, 0 },
                  { "BoxCollider", size = { 10, 0.4, 10 }, trigger = true } })");
    wait(2);
    forEachWheel([&](WheelCollider& each) {
        WheelContact contact;
        // A failed ASSERT leaves the lambda, not the test, so the remaining wheels are still
        // checked.
        ASSERT_TRUE(each.getGroundHit(contact));
        EXPECT_EQ(&contact.collider->object(), &object("Floor"));
    });
}

}  // namespace
}  // namespace holdout
