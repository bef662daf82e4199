/*
 * Leaves a roaming car alone in a walled yard and checks when it draws a new destination: at the
 * start, on coming near the current one, and when its period ends. buildYard() also selects the
 * relative mode before the first frame that a test runs.
 */
#include <numbers>
#include "gameplay/vehicles/vehicle_ai_random_destination.h"

#include "gameplay/vehicles/vehicle_fixture.h"

namespace holdout {
namespace {

using Zavtor::AI::VehicleAIRandomDestination;

/// A roaming car in a walled yard 60 m across.
class Roaming : public VehicleTest {
protected:
    void buildYard() {
        build(R"(
            wall("North", { 0, 1.5, 30 }, { 60, 3, 0.5 }), wall("South", { 0, 1.5, -30 }, { 60, 3, 0.5 }),
            wall("East", { 30, 1.5, 0 }, { 0.5, 3, 60 }), wall("West", { -30, 1.5, 0 }, { 0.5, 3, 60 }),
            car { name = "Roamer", roams = true, range = 25 })");
        roamer().RandomMode = VehicleAIRandomDestination::Modes::RelativePosition;
    }

    VehicleAIRandomDestination& roamer() const { return component<VehicleAIRandomDestination>("Roamer"); }
};

TEST_F(Roaming, TheFirstDestinationIsDrawnAtOnceAndANearOneIsReplacedInTheSameFrame) {
    buildYard();
    frame();
    const Vec3 first = roamer().RandomDestination;
    EXPECT_NE(first, Vec3(0));
    EXPECT_EQ(component<VehicleAI>("Roamer").destination, first);
    EXPECT_LE(std::abs(first.x), 25);
    object("Roamer").setPosition(first + Vec3{3, 0, 0});
    frame();
    EXPECT_NE(roamer().RandomDestination, first);
}

TEST_F(Roaming, AFarDestinationLastsUntilTheNextRefresh) {
    buildYard();
    // With a distance of 0, coming near cannot cause a new draw, so the 12 s period alone decides.
    // The checks fall at about 11.5 s and 12.5 s, on either side of it.
    roamer().RefreshByDistance = 0;
    frame();
    const Vec3 first = roamer().RandomDestination;
    wait(11.5);  // the roamer's period is 12 s
    EXPECT_EQ(roamer().RandomDestination, first);
    wait(1);
    EXPECT_NE(roamer().RandomDestination, first);
}

TEST_F(Roaming, TheRoamerIsStillTravellingAfterFiveMinutes) {
    buildYard();
    wait(5 * 60);
    Vec3 before = position("Roamer");
    float travelled = 0;
    for (int i = 0; i < 20; ++i) {
        wait(1);
        travelled += glm::distance(position("Roamer"), before);
        before = position("Roamer");
    }
    // Over 20 s this is a mean of 2 m/s. Adding up one-second steps also counts driving to and
    // fro, which the distance between start and end would hide.
    EXPECT_GT(travelled, 40);
    EXPECT_GT(uprightness("Roamer"), 0.9F);
    // The corners of the yard lie 30 times the root of two, about 42.4 m, from the centre; farther
    // out, the car has left it.
    EXPECT_LT(glm::length(flattened(position("Roamer"))), 30 * std::numbers::sqrt2_v<float>);
}

}  // namespace
}  // namespace holdout
