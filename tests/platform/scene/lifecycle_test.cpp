/*
 * Runs small Lua scenes frame by frame and compares the notes that their probes leave with the
 * expected order of callbacks. `load` builds the scene, `frame` and `wait` let time pass, and
 * `takeCalls` returns the notes and empties the list, so a check sees only what happened since the
 * one before. Several tests therefore call it once just to drop the notes of loading. Behaviour
 * inside a callback is injected through `whenUpdated`, and timing through routines and delayed
 * calls.
 */
#include "platform/scene/probe.h"
#include "platform/ui/button.h"
#include "platform/ui/viewport.h"

namespace holdout {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Lifecycle = ProbeTest;

// B sits under an inactive page: it is created with the scene but not enabled until a test shows
// the page.
constexpr std::string_view twoProbes = R"(return {
    { name = "A", { "Probe" } },
    { name = "Page", active = false, { name = "B", { "Probe" } } },
})";

// `what` is a string by value because the coroutine outlives the call that starts it, and a view
// could dangle by the time it resumes. The probe is held by reference, so the routine must run on
// that same probe and end with it.
Routine noteAfter(Probe& probe, Wait wait, std::string what) {
    co_await std::move(wait);
    probe.note(what);
}

TEST_F(Lifecycle, AllAreCreatedFirstAndEachStartsOnceWhenFirstShown) {
    load(twoProbes);
    frame();
    EXPECT_THAT(takeCalls(), ElementsAre("A create", "B create", "A enable", "A start"));

    // The second `true` changes nothing and leaves no note. The last one enables B again without
    // another start.
    for (const bool active : {true, true, false, true}) {
        object("Page").setActive(active);
        frame();
    }
    EXPECT_THAT(takeCalls(), ElementsAre("B enable", "B start", "B disable", "B enable"));
}

TEST_F(Lifecycle, SwitchingOffAndOnNeverDoublesAStep) {
    load(twoProbes);
    // Each update takes A out and puts it back while the updates are being run. One second has 60
    // frames, so a count above 60 would mean a second update in some frame, and one below it a
    // lost update.
    probe("A").whenUpdated = [&] {
        ++probe("A").count;
        object("A").setActive(false);
        object("A").setActive(true);
    };
    wait(1);
    EXPECT_EQ(probe("A").count, 60);
}

TEST_F(Lifecycle, AMissingReferenceEndsOnlyThatCallback) {
    load(twoProbes);
    object("Page").setActive(true);
    probe("A").whenUpdated = [&] {
        probe("A").count = 1;
        // The scene gives A no target, so this use of an empty reference ends the callback and the
        // count stays at 1. B still gets its update in the same frame.
        probe("A").target->setActive(false);
        probe("A").count = 2;
    };
    probe("B").whenUpdated = [&] { probe("B").count = 1; };
    frame();

    EXPECT_EQ(probe("A").count, 1);
    EXPECT_EQ(probe("B").count, 1);
    EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("error: Probe on 'A'")));
}

TEST_F(Lifecycle, AClickMadeWhileTheSceneLoadedFindsItsComponentStarted) {
    load(R"(return {
        { name = "Screen", { "Canvas" },
            { name = "Go", { "Button", onClick = { { "Go", "Probe", "mark" } } }, { "Probe" } } } })");
    const Vec2 middle = component<Button>("Go").area().center();
    auto& input = service<Input>();
    for (const auto phase : {PointerEvent::Phase::Down, PointerEvent::Phase::Up}) {
        // Both events are queued before the first frame has run. The button's area is in canvas
        // units and pointer events are in pixels, hence the conversion.
        input.addPointerEvent({phase, Viewport(input).toPixels(middle), PointerEvent::mouse});
    }
    frame();
    EXPECT_THAT(takeCalls(), ElementsAre("Go create", "Go enable", "Go start", "Go mark"));
}

TEST_F(Lifecycle, TheWindowsFocusReachesStartedComponentsAtTheNextFrame) {
    load(twoProbes);
    frame();
    takeCalls();

    service<Input>().setFocused(false);
    // The change of focus is only recorded here; the callback comes with the next frame. B, which
    // is hidden, hears nothing of it.
    EXPECT_THAT(takeCalls(), IsEmpty());
    frame();
    service<Input>().setFocused(true);
    frame();
    frame();
    EXPECT_THAT(takeCalls(), ElementsAre("A blur", "A focus"));
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrameAndKillsHandlesRoutinesAndCallbacks) {
    load(twoProbes);
    const Ref<Probe> handle = probe("B");
    const Callback<> callback(*handle, [] { FAIL(); });
    handle->startRoutine(noteAfter(*handle, gameSeconds(1), "woke"));
    object("B").destroy();
    // B is now due for destruction twice, by itself and through its parent, which must do no harm.
    object("Page").destroy();
    EXPECT_TRUE(handle);

    frame();
    takeCalls();
    // Long enough for the routine's one second to pass, so it would have noted `woke` had it
    // survived its probe.
    wait(2);
    callback();
    EXPECT_FALSE(handle);
    EXPECT_THAT(takeCalls(), IsEmpty());
}

TEST_F(Lifecycle, AFreezeStopsGameTimeWaitsAndNothingElse) {
    load(twoProbes);
    frame();
    takeCalls();
    Probe& hidden = probe("B");
    hidden.startRoutine(noteAfter(hidden, gameSeconds(1), "game"));
    hidden.startRoutine(noteAfter(hidden, realSeconds(1), "real"));
    hidden.startRoutine(noteAfter(hidden, endOfFrame(), "frame"));
    object("A").destroyAfter(1);

    service<GameTime>().setScale(0);
    // Slow motion started during a freeze must not set the game time going again.
    service<GameTime>().startSlowMotion(0.1F, 2);
    wait(3);
    EXPECT_THAT(takeCalls(), ElementsAre("B frame", "B real"));

    service<GameTime>().setScale(1);
    // The slow motion has to have run out in real time during the freeze: at a tenth of the speed,
    // 1.05 s would bring only about 0.1 s of game time, and neither the routine nor the delayed
    // destruction would be due.
    wait(1.05);
    EXPECT_THAT(takeCalls(), ElementsAre("B game", "A disable", "A destroy"));
}

TEST_F(Lifecycle, DelayedCallsRepeatAndAreCancelledByName) {
    load(twoProbes);
    Probe& a = probe("A");
    // First after 0.5 s and then every second: at 0.5, 1.5 and 2.5 s, which makes three within the
    // wait. The bonus would have made it 103.
    a.callEvery("tick", 0.5F, 1, [&] { a.add(1); });
    a.callAfter("bonus", 1, [&] { a.add(100); });
    a.cancelCalls("bonus");
    wait(3);
    EXPECT_EQ(a.count, 3);
}

TEST_F(Lifecycle, PosesComposeAndSurviveAChangeOfParent) {
    load(R"(return { { name = "Arm", position = { 1, 0, 0 }, rotation = { 0, 90, 0 }, scale = 2,
                       { name = "Hand", position = { 0, 0, 1 } } } })");
    Object& hand = object("Hand");
    // The hand's offset of 1 along z is doubled by the arm's scale and turned onto x by its
    // rotation: 1 + 2 = 3.
    EXPECT_NEAR(hand.position().x, 3, 1e-5);

    object("Arm").setPosition({5, 0, 0});
    // A change of parent keeps the pose in the world: the hand stays at 5 + 2 = 7 and faces +x,
    // wherever the arm goes afterwards.
    hand.setParent(scene().root());
    object("Arm").setPosition({0, 0, 0});
    EXPECT_NEAR(hand.position().x, 7, 1e-5);
    EXPECT_NEAR(hand.forward().x, 1, 1e-5);
}

TEST_F(Lifecycle, SlowMotionEndsWithItsSceneAndAFreezeDoesNot) {
    load(twoProbes);
    service<GameTime>().startSlowMotion(0.1F, 5);
    service<GameTime>().setScale(0);
    // Loading anew resets the slow motion to 1, while the scale of 0 outlasts the scene.
    load(twoProbes);
    EXPECT_EQ(service<GameTime>().slowMotion(), 1);
    EXPECT_TRUE(service<GameTime>().isFrozen());
}

}  // namespace
}  // namespace holdout
