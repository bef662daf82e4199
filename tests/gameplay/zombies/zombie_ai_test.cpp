/*
 * Sets zombies against a player on walkable ground and checks how they hunt, strike, patrol and
 * stop. buildHunt() writes the scene, with further fields of the brain passed as Lua text, and the
 * tests advance time and read the brain, the claws, the player's health and the distance between
 * the two. Seeing and losing a target reach the test through the Tally component, which the scene
 * names, so SetUp() registers that type before anything is built. Timing tests step one frame at a
 * time to catch the moment a state changes.
 */
#include "gameplay/zombies/zombie_ai.h"
#include "platform/scene/registry.h"
#include "platform/shooter/character/movement.h"
#include "platform/shooter/items/melee_weapon.h"
#include "platform/shooter/shooter_fixture.h"

namespace holdout {
namespace {

using Zavtor::AI::ZombieAI;

/// Counts the events bound to it.
class Tally : public Component {
public:
    int seen = 0;
    int lost = 0;

    void see() { ++seen; }
    void lose() { ++lost; }

    // Publishes the two methods under the names that the scene text binds to the brain's events.
    static void describe(Description<Tally>& description) {
        description.handler("see", &Tally::see).handler("lose", &Tally::lose);
    }
};

/// The player, a zombie, walkable ground, and whatever a test adds. The zombie's brain sees the player and
/// the walls; `brain` holds more of its fields.
class Hunting : public ShooterTest {
protected:
    void SetUp() override { game().registry().add<Tally>("Tally"); }

    // The arguments are pasted into Lua: positions are tables, and `brain` is a list of fields
    // without a trailing comma. It must not be empty, since two commas in a row are a syntax
    // error. `false` fills the last place when a test adds no scenery.
    void buildHunt(std::string_view player, std::string_view zombie, std::string_view brain,
                   std::string_view scenery = "false") {
        build(fmt::format(R"(
            {{ name = "Ways", {{ "NavigationMesh", size = {{ 80, 20, 80 }} }} }},
            {{ name = "Tally", {{ "Tally" }} }},
            rig.player {{ position = {} }},
            zombie {{ position = {}, brain = {{ SensorLayerMask = {{ layers.player, layers.world }},
                AttackAtDistance = 1.8, {},
                _OnSeeTarget = {{ {{ "Tally", "Tally", "see" }} }},
                _OnStopSeeingTarget = {{ {{ "Tally", "Tally", "lose" }} }} }} }},
            {})",
                          player, zombie, brain, scenery));
    }

    ZombieAI& brain() const { return component<ZombieAI>("Zombie"); }
    MeleeWeapon& claws() const { return component<MeleeWeapon>("Claws"); }
    const Tally& tally() const { return component<Tally>("Tally"); }
    float playerHealth() const { return component<Health>("Player").current; }
    float gap() const { return glm::distance(position("Player"), position("Zombie")); }
};

TEST_F(Hunting, AHunterFindsThePlayerRoundAWallAndStrikesOnlyAfterItsWindUp) {
    // A wall 16 m wide between them, with the player hiding close behind it.
    buildHunt("{ 0, 0, 1.5 }", "{ 0, 0, -8 }",
              "FieldOfView = { Radius = 60, Angle = 360 }, destination = { 0, 0, 1.5 }",
              R"({ name = "Wall", position = { 0, 1.5, 0 }, { "BoxCollider", size = { 16, 3, 0.4 } } })");
    double reached = -1;
    double windUp = -1;
    // Runs for at most 20 s and stops at the first wind-up. A time of -1 means that the event has
    // not happened yet.
    for (int frame = 0; frame < 60 * 20 && windUp < 0; ++frame) {
        wait(1.0 / 60);
        if (reached < 0 && gap() < 1.8F) reached = scene().time().now();
        if (claws().isWindingUp()) windUp = scene().time().now();
        EXPECT_LT(std::abs(position("Zombie").z), 8.5F);
    }
    ASSERT_GT(reached, 0) << "it never came round the wall";
    EXPECT_LT(reached, 12) << "it went the short way round";
    // It must not start a blow before it is within its attack distance of 1.8 m.
    EXPECT_GE(windUp, reached);
    EXPECT_FLOAT_EQ(playerHealth(), 400);

    // Together the two waits place the blow between 0.55 s and 0.65 s after the wind-up begins; it
    // takes 20 from a health of 400.
    wait(0.55);
    EXPECT_FLOAT_EQ(playerHealth(), 400) << "still winding up";
    wait(0.1);
    EXPECT_FLOAT_EQ(playerHealth(), 380);
}

TEST_F(Hunting, ItWalksToANearTargetRunsToAFarOneAndTurnsToItWhenClose) {
    const std::pair<float, bool> cases[] = {{3, false}, {6, true}};
    for (const auto& [distance, runs] : cases) {
        buildHunt(fmt::format("{{ 0, 0, {} }}", distance), "{ 0, 0, 0 }",
                  "FieldOfView = { Radius = 10, Angle = 60 }");
        // Kept short, so that the gap has not closed much when the pace is read.
        wait(0.3);
        EXPECT_EQ(brain().isRunning, runs) << "at " << distance << " m";
        EXPECT_EQ(character("Zombie").movement().isRunning(), runs);
    }

    // The player is 1.58 m away, inside the attack distance of 1.8 m, and about 72 degrees to the
    // side. The zombie has to turn to it; 0.95 allows an error of about 18 degrees.
    buildHunt("{ 1.5, 0, 0.5 }", "{ 0, 0, 0 }", "FieldOfView = { Radius = 10, Angle = 360 }");
    wait(1);
    EXPECT_GT(glm::dot(object("Zombie").forward(), directionOf(position("Player") - position("Zombie"))),
              0.95F);
}

TEST_F(Hunting, TheFirstBurstComesAfterARandomWaitAndLaterOnesFollowAtOnce) {
    buildHunt("{ 0, 0, 1.2 }", "{ 0, 0, 0 }", "FieldOfView = { Radius = 10, Angle = 360 }");
    double firstBurst = -1;
    double firstEnd = -1;
    double secondBurst = -1;
    for (int frame = 0; frame < 60 * 12 && secondBurst < 0; ++frame) {
        const bool was = brain().isAttacking;
        wait(1.0 / 60);
        const double now = scene().time().now();
        // The conditional picks the variable to assign: the first start of an attack fills
        // firstBurst, and the next one secondBurst, which ends the loop.
        if (!was && brain().isAttacking) (firstBurst < 0 ? firstBurst : secondBurst) = now;
        if (was && !brain().isAttacking && firstEnd < 0) firstEnd = now;
    }
    ASSERT_GT(firstBurst, 0);
    // The wait is random, so only its range can be checked, while the length of a burst is fixed
    // at 1.5 s.
    EXPECT_GE(firstBurst, 1.0);
    EXPECT_LE(firstBurst, 2.1);
    EXPECT_NEAR(firstEnd - firstBurst, 1.5, 0.05);
    EXPECT_LE(secondBurst - firstEnd, 1.0 / 60 + 1e-6) << "the waits have added up past the longest";
}

TEST_F(Hunting, ItStrikesAsOftenAtAnyFrameRate) {
    std::vector<float> losses;
    for (const double rate : {30.0, 60.0, 144.0}) {
        setFrameRate(rate);
        buildHunt("{ 0, 0, 1.2 }", "{ 0, 0, 0 }", "FieldOfView = { Radius = 10, Angle = 360 }");
        wait(10);
        losses.push_back(400 - playerHealth());
    }
    // 140 is seven blows of 20. At 1.4 s apart they span 8.4 s, which leaves up to 1.6 s of the
    // ten for the first to land.
    EXPECT_EQ(losses[0], 140) << "a blow every 1.4 s from the first";
    for (const float loss : losses) EXPECT_EQ(loss, losses[0]);
}

TEST_F(Hunting, LosingAndFindingTheTargetRaiseTheirEventsOnce) {
    buildHunt("{ 0, 0, 4 }", "{ 0, 0, 0 }", "FieldOfView = { Radius = 10, Angle = 60 }");
    wait(0.5);
    EXPECT_EQ(tally().seen, 1);
    // Behind the zombie, and so outside its 60 degree field of view, though still within the
    // radius of 10 m.
    object("Player").setPosition({0, 0, -6});
    wait(1);
    // Counting shows an event that repeats: one raised on every frame out of sight would give far
    // more than 1.
    EXPECT_EQ(tally().lost, 1);
    object("Player").setPosition({0, 0, 5});
    wait(1);
    EXPECT_EQ(tally().seen, 2);
    EXPECT_EQ(tally().lost, 1);
}

TEST_F(Hunting, APatrollerFarFromItsRoundWalksToItsStartAndThenGoesRound) {
    // The player is far beyond the view radius of 10 m, and the destination is the zombie's own
    // place, so only the round can make it move.
    buildHunt(
        "{ 30, 0, 30 }", "{ -20, 0, 0 }",
        R"(waypointPath = "Round", FieldOfView = { Radius = 10, Angle = 60 }, destination = { -20, 0, 0 })",
        R"({ name = "Round", position = { 5, 0, 0 }, { "WaypointPath", points = { { 0, 0, 0 }, { 0, 0, 8 } } } })");
    wait(1);
    EXPECT_GT(position("Zombie").x, -19.5F) << "on its way";
    EXPECT_FALSE(brain().FollowingWaypoint());
    wait(25);
    EXPECT_TRUE(brain().FollowingWaypoint());
    // The points are relative to the object that holds them, so the round runs from (5, 0, 0) to
    // (5, 0, 8): x stays at 5 while z grows.
    EXPECT_LT(std::abs(position("Zombie").x - 5), 0.5F);
    EXPECT_GT(position("Zombie").z, 1) << "it has left the first point for the second";
}

TEST_F(Hunting, AWaypointPathWithoutPointsIsNoPathAndWithoutADestinationItStands) {
    buildHunt("{ 30, 0, 30 }", "{ -20, 0, 0 }",
              R"(waypointPath = "Round", FieldOfView = { Radius = 10, Angle = 60 })",
              R"({ name = "Round", position = { 5, 0, 0 }, { "WaypointPath" } })");
    wait(2);
    EXPECT_TRUE(isNear(position("Zombie"), {-20, 0, 0}, 0.05F)) << "it stands where it began";
    // A path without points counts as none, so the brain falls back to this mode.
    EXPECT_TRUE(brain().FollowingAIPath());
}

TEST_F(Hunting, WithoutATargetItStopsAsFarShortOfItsDestinationAsItsSceneSays) {
    for (const float reach : {1.0F, 3.0F}) {
        buildHunt("{ 30, 0, 30 }", "{ 0, 0, 0 }",
                  fmt::format("FieldOfView = {{ Radius = 5, Angle = 60 }}, destination = {{ 10, 0, 0 }}, "
                              "DistanceToFinishOnePoint = {}, RecalculatePathRefreshRate = 0.5",
                              reach));
        wait(10);
        // The zombie comes along x from 0, so a reach of 1 m stops it at 9 and a reach of 3 m at
        // 7.
        EXPECT_NEAR(position("Zombie").x, 10 - reach, 0.1F) << "with a reach of " << reach << " m";
        EXPECT_NEAR(position("Zombie").z, 0, 0.1F);
    }
}

TEST_F(Hunting, ATargetDestroyedBetweenFramesIsDropped) {
    buildHunt("{ 0, 0, 3 }", "{ 0, 0, 0 }", "FieldOfView = { Radius = 10, Angle = 60 }");
    wait(0.5);
    ASSERT_TRUE(brain().currentTarget);
    // The object goes away while the brain still refers to it. Both references must then read as
    // empty, and the loss must still be reported once.
    object("Player").destroy();
    wait(0.5);
    EXPECT_FALSE(brain().currentTarget);
    EXPECT_FALSE(brain().targetZvCharacter);
    EXPECT_EQ(tally().lost, 1);
}

TEST_F(Hunting, ADeadZombieSwitchesItsBrainOffForGood) {
    buildHunt("{ 0, 0, 3 }", "{ 0, 0, 0 }", "FieldOfView = { Radius = 10, Angle = 60 }");
    wait(0.2);
    component<Health>("Zombie").damage(500);
    wait(1);
    EXPECT_FALSE(brain().isEnabled());
    // The zombie lived for 0.2 s and may have come closer, but it must not have moved away from
    // its start 3 m off.
    EXPECT_LT(gap(), 3.01F);
    EXPECT_FLOAT_EQ(playerHealth(), 400);
}

TEST_F(Hunting, ACrowdOfHuntersSurroundsThePlayerWithoutPilingUp) {
    std::string crowd;
    for (int i = 0; i < 12; ++i) {
        const int row = i / 4;
        // Four to a row, 0.3 m apart: hunter 5 starts at x = 0.3 - 6 = -5.7 and z = 12.3. They
        // begin closer together than the 0.45 m they must keep at the end, so they have to spread
        // out.
        crowd += fmt::format(R"(zombie {{ name = "Hunter {}", position = {{ {}, 0, {} }}, brain = {{
            SensorLayerMask = {{ layers.player, layers.world }}, AttackAtDistance = 1.8,
            FieldOfView = {{ Radius = 40, Angle = 360 }} }} }},)",
                             i, (i % 4) * 0.3F - 6, 12 + row * 0.3F);
    }
    buildHunt("{ 0, 0, 0 }", "{ 20, 0, 20 }", "FieldOfView = { Radius = 60, Angle = 360 }", crowd + "false");
    // At 20 a blow, a health of 400 lasts 20 blows, fewer than two rounds from twelve hunters, and
    // the player has to remain a target for the whole 12 s.
    component<Health>("Player").setTakesDamage(false);
    wait(12);
    std::vector<Vec3> places;
    places.reserve(12);
    // The zombie that buildHunt() itself adds is not among those measured.
    for (int i = 0; i < 12; ++i) places.push_back(position(fmt::format("Hunter {}", i)));
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_LT(glm::distance(places[i], position("Player")), 2.6F) << "hunter " << i << " has come";
        // Stopping at i compares each pair once and never a hunter with itself.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_GT(glm::distance(places[i], places[j]), 0.45F) << i << " and " << j;
    }
}

}  // namespace
}  // namespace holdout
