/*
 * Plays the mission classes in small scenes written in Lua: the tests build a scene, let time pass
 * so that its components start, then move bodies or call methods and read labels, visibility and
 * the time scale. Most timings are checked on both sides of the moment in question, once shortly
 * before and once shortly after. The time scale matters throughout, since some wins freeze the
 * game by setting it to zero and delays stop counting while it is zero.
 */
#include <gmock/gmock.h>

#include "platform/audio/audio.h"
#include "platform/core/game_time.h"
#include "platform/physics/physics_fixture.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/label.h"
#include "shell/missions/kill_and_collect.h"
#include "shell/missions/mission_timers.h"

namespace holdout {
namespace {

using testing::ElementsAre;

// The helpers look objects up by the names given in the scene text, so a name there and in the
// test have to agree.
class Missions : public OnAFloor {
protected:
    std::string textOf(std::string_view name) const { return component<Label>(name).text(); }
    bool isShown(std::string_view name) const { return object(name).isShown(); }
    float timeScale() const { return service<GameTime>().scale(); }
};

// Pick-ups stand in a row; the player, a body and a hand of its own, is moved through them.
constexpr std::string_view collection = R"(
    { name = "Mission", tag = "Item", { "_countItem", ItemScore = "Score", WinPanal = "Won", total = 3,
        Item = require("common.sounds").coins }, { "AudioSource" } },
    { name = "Score", { "Label" } },
    { name = "Won", active = false },
    { name = "Pick-up 1", layer = layers.zone, position = { 3, 1, 0 }, { "SphereCollider", radius = 0.5, trigger = true },
        { "_collectItem" } },
    { name = "Pick-up 2", layer = layers.zone, position = { 6, 1, 0 }, { "SphereCollider", radius = 0.5, trigger = true },
        { "_collectItem" } },
    { name = "Pick-up 3", layer = layers.zone, position = { 9, 1, 0 }, { "SphereCollider", radius = 0.5, trigger = true },
        { "_collectItem" } },
    { name = "Crate", tag = "Untagged", layer = layers.world, position = { 0, 1, 30 },
        { "RigidBody", kinematic = true }, { "SphereCollider", radius = 0.4 } },
    { name = "Player", tag = "Player", layer = layers.player, position = { 0, 1, 0 },
        { "RigidBody", kinematic = true }, { "SphereCollider", radius = 0.4 },
        { name = "Hand", tag = "Player", layer = layers.player, { "RigidBody", kinematic = true },
            { "SphereCollider", radius = 0.3 } } },
)";

// Player and Hand both carry the tag "Player" and a collider of their own, so two colliders enter
// a pick-up, which still has to count once.
TEST_F(Missions, TheLastPickUpWinsTwoSecondsLaterAndFreezesTime) {
    build(collection);
    wait(0.1);
    // The pick-ups stand 3 apart and the spheres reach 0.5 + 0.4 = 0.9, so the player touches one
    // at a time. The wait after each move gives the physics time to report the contact before the
    // player is moved on.
    for (const Vec3 place : {Vec3{3, 1, 0}, Vec3{6, 1, 0}}) {
        object("Player").setPosition(place);
        wait(0.1);
    }
    EXPECT_EQ(textOf("Score"), "2");
    EXPECT_EQ(service<Audio>().timesPlayed("coins"), 2) << "once a pick-up, though two colliders entered";
    EXPECT_FALSE(isShown("Won"));

    object("Player").setPosition({9, 1, 0});
    // The win is due two seconds after the third pick-up: at 1.8 the score is already complete
    // while the panel is still hidden and time runs, and at 1.8 + 0.3 = 2.1 the panel is up and
    // time stands still.
    wait(1.8);
    EXPECT_EQ(textOf("Score"), "3");
    EXPECT_FALSE(isShown("Won"));
    EXPECT_EQ(timeScale(), 1);
    wait(0.3);
    EXPECT_TRUE(isShown("Won"));
    EXPECT_EQ(timeScale(), 0);
}

TEST_F(Missions, APickUpTouchedByAnythingButThePlayerStays) {
    build(collection);
    wait(0.1);
    // The crate has a kinematic body and a sphere as large as the player's, and differs in tag and
    // layer. It starts at z = 30, out of reach, so that the contact happens only through this
    // move.
    object("Crate").setPosition({3, 1, 0});
    wait(0.1);
    EXPECT_NE(scene().root().findNamed("Pick-up 1"), nullptr);
    EXPECT_EQ(component<_countItem>("Mission").Score, 0);
}

// The "Time up" panel starts out shown, as if the time had run out before the last kill, so the
// win has something to hide.
TEST_F(Missions, AKillWinHidesATimeOutAlreadyShownAndTheMenuButtonKeepsTimeFrozen) {
    build(R"(
        { name = "Mission", { "_WinOnKills", KillScore = "Kills", WinPanel = "Won", TimeupPane = "Time up", total = 2 } },
        { name = "Zombie", { "_Count_Kill" } },
        { name = "Kills", { "Label" } },
        { name = "Won", active = false },
        { name = "Time up" },
    )");
    wait(0.1);
    auto& zombie = component<_Count_Kill>("Zombie");
    // Two calls on the same zombie count as two kills, which is enough for the total of 2.
    zombie.Kill_Zombie();
    zombie.Kill_Zombie();
    EXPECT_EQ(textOf("Kills"), "2");
    wait(2.1);
    EXPECT_TRUE(isShown("Won"));
    EXPECT_FALSE(isShown("Time up"));
    EXPECT_EQ(timeScale(), 0);

    // The button's method is reached through the static `instance`. The next scene is in place one
    // frame later, and the scale of zero is still set then.
    _WinOnKills::instance->NextLevelFun();
    frame();
    EXPECT_EQ(scene().name(), "Mainmenu");
    EXPECT_EQ(timeScale(), 0);
}

// The countdown shows each second down to zero, and the time-out panel a second after zero.
TEST_F(Missions, TheCountdownReadsMinutesAndSecondsAndTimesOutASecondAfterZero) {
    // 125 seconds are 2 × 60 + 5 and read "02 : 05". A duration of zero goes through the same
    // steps and also times out a second later.
    const struct {
        int duration;
        std::string first;
    } cases[] = {{125, "02 : 05"}, {0, "00 : 00"}, {61, "01 : 01"}};
    for (const auto& each : cases) {
        // Doubled braces come out as Lua's own; only the empty pair takes the duration.
        build(fmt::format(R"(
            {{ name = "Clock", {{ "Timer_Mission", uiText = "Clock", UI_Time_Out = "Time up", Duration = {} }},
                {{ "Label" }} }},
            {{ name = "Time up", active = false }},
        )",
                          each.duration));
        frame();
        EXPECT_EQ(textOf("Clock"), each.first);
        // At 0.9 seconds past zero the clock already reads zero but the panel is hidden; 0.2
        // later, at 1.1, it is shown.
        wait(each.duration + 0.9);
        EXPECT_EQ(textOf("Clock"), "00 : 00") << each.duration;
        EXPECT_FALSE(isShown("Time up")) << each.duration;
        wait(0.2);
        EXPECT_TRUE(isShown("Time up")) << each.duration;
        // Taking the log also empties it, so each round finds the one line that it wrote itself.
        EXPECT_THAT(takeLog(), ElementsAre("info: End"));
    }
}

// `Being` starts a second countdown without stopping the first, and both take from the same
// `remainingDuration`.
TEST_F(Missions, ASecondCountdownMakesTheSecondsFallTwiceAsFast) {
    build(R"(
        { name = "Clock", { "Timer_Mission", uiText = "Clock", UI_Time_Out = "Time up", Duration = 100 }, { "Label" } },
        { name = "Time up", active = false },
    )");
    frame();
    component<Timer_Mission>("Clock").Being(50);
    wait(10.05);
    // From 50 down to 29 is 21 in little more than ten seconds, about double what one countdown
    // takes away in that time.
    EXPECT_EQ(component<Timer_Mission>("Clock").remainingDuration, 29);
}

// The clock starts at "00 : 01", so the win at 60 seconds comes as it turns to "01 : 01". "Lost"
// starts out shown and has to be hidden by the win, which leaves the time scale at 1, unlike the
// wins by pick-ups and kills.
TEST_F(Missions, TheSurvivalClockReadsASecondAheadAndWinsWithoutFreezing) {
    build(R"(
        { name = "Clock", { "_Timer", timerText = "Clock", Time_Finish = 60, UI_WIN = "Won", UI_Lose = "Lost" },
            { "Label" } },
        { name = "Won", active = false },
        { name = "Lost" },
    )");
    frame();
    EXPECT_EQ(textOf("Clock"), "00 : 01");
    wait(59.9);
    EXPECT_EQ(textOf("Clock"), "01 : 00");
    EXPECT_FALSE(isShown("Won"));
    wait(0.2);
    EXPECT_EQ(textOf("Clock"), "01 : 01");
    EXPECT_TRUE(isShown("Won"));
    EXPECT_FALSE(isShown("Lost"));
    EXPECT_EQ(timeScale(), 1);
}

TEST_F(Missions, ADrawLeavesExactlyOneGroupOn) {
    // The draw is random, so it is repeated on a fresh scene. Group 3 starts inactive: when it is
    // drawn it has to be switched on, as hiding the other four would leave none.
    for (int draw = 0; draw < 10; ++draw) {
        build(R"(
            { name = "Lottery", { "_Item5Random", item1 = "1", item2 = "2", item3 = "3", item4 = "4", item5 = "5" } },
            { name = "1" }, { name = "2" }, { name = "3", active = false }, { name = "4" }, { name = "5" },
        )");
        frame();
        int shown = 0;
        for (const char* name : {"1", "2", "3", "4", "5"}) shown += isShown(name) ? 1 : 0;
        EXPECT_EQ(shown, 1);
    }
}

// Entering the volume switches the spawner on and leaving it switches it off again. At x = 10 the
// player's sphere of 0.4 is well outside the gate's radius of 2, and each move needs a short wait
// before the trigger has reacted.
TEST_F(Missions, TheSpawnerRunsOnlyWhileThePlayerIsInItsVolume) {
    build(R"(
        { name = "Gate", layer = layers.zone, { "SphereCollider", radius = 2, trigger = true },
            { "Trigger_Zombie", Spawner_Zombie = "Spawner" } },
        { name = "Spawner", active = false },
        { name = "Player", tag = "Player", layer = layers.player, position = { 10, 1, 0 },
            { "RigidBody", kinematic = true }, { "SphereCollider", radius = 0.4 } },
    )");
    wait(0.1);
    EXPECT_FALSE(isShown("Spawner"));
    object("Player").setPosition({0, 1, 0});
    wait(0.1);
    EXPECT_TRUE(isShown("Spawner"));
    object("Player").setPosition({10, 1, 0});
    wait(0.1);
    EXPECT_FALSE(isShown("Spawner"));
}

// The smoke is due after 2 seconds of game time. The waits up to the freeze add up to 0.2 + 0.2 +
// 1.5 = 1.9, so it is still there.
TEST_F(Missions, DelaysWaitInGameTime) {
    build(R"(
        { name = "Smoke", { "Destroy_Timer", Timer_Destroy_Delay = 2 } },
        { name = "Start", { "UserInterface_Wait_Start", User_Interface = "Display" } },
        { name = "Display", active = false },
    )");
    wait(0.2);
    EXPECT_FALSE(isShown("Display"));
    wait(0.2);
    EXPECT_TRUE(isShown("Display"));
    wait(1.5);
    EXPECT_NE(scene().root().findNamed("Smoke"), nullptr);
    // A second passes with the scale at zero. If the delay ran in real time, the smoke would be
    // gone at 2.9 seconds.
    service<GameTime>().setScale(0);
    wait(1);
    EXPECT_NE(scene().root().findNamed("Smoke"), nullptr);
    service<GameTime>().setScale(1);
    // Brings the game time to 1.9 + 0.2 = 2.1, just past the delay.
    wait(0.2);
    EXPECT_EQ(scene().root().findNamed("Smoke"), nullptr);
}

TEST_F(Missions, AMaskTakesItsOwnMaterialAndAHiddenMeshKeepsItsObject) {
    // Both renderers get the same `paint` table, so a mask that changed a shared material would
    // move "Plain" to queue 3002 as well. The local variable is why this scene is a whole script
    // with its own `return`.
    load(R"(
        local paint = { tint = "#ff0000" }
        return {
            { name = "Masked", { "MeshRenderer", material = paint }, { "_MskObject", maskObj = { "Masked" } } },
            { name = "Plain", { "MeshRenderer", material = paint } },
            { name = "Hidden", { "MeshRenderer" }, { "DisableOnGame" } },
        })");
    frame();
    EXPECT_EQ(component<MeshRenderer>("Masked").material().renderQueue, 3002);
    EXPECT_EQ(component<MeshRenderer>("Plain").material().renderQueue, Material::solidQueue);
    // `DisableOnGame` switches off the renderer alone; the object stays shown, and so does
    // whatever else depends on it.
    EXPECT_FALSE(component<MeshRenderer>("Hidden").isEnabled());
    EXPECT_TRUE(object("Hidden").isShown());
}

}  // namespace
}  // namespace holdout
