/*
 * Runs an Animator on a small Lua description, bowing, and reads back state names, bone pitches
 * and root velocity. loadFigure builds the figure and runs one frame; the tests then set
 * parameters, advance time and compare. The poses turn the bones by different angles, so a
 * measured pitch tells which states and layers had a part in it.
 */
#include <gmock/gmock.h>

#include "figure_test.h"
#include "platform/animation/state_behaviour.h"

namespace holdout {
namespace {

using enum AnimatorParameter;
using testing::ElementsAre;
using testing::HasSubstr;

// Stand has no condition and comes last, so it is what remains when neither Crouched nor Dead
// holds. Peer also turns the Spine, which its layer does not list, so a leak past the bone list
// would show as 70 degrees.
constexpr std::string_view bowing = R"({
    { rests = {
        { name = "Bow", when = { Crouched = true }, fade = 0.2, clips = { clip.still({ Spine = { 40, 0, 0 } }) } },
        { name = "Lie", when = { Dead = true }, fade = 0, exclusive = true, clips = { clip.still({}) } },
        { name = "Stand", fade = 0.2, clips = { clip.still({ Head = { 10, 0, 0 } }) } },
    } },
    { index = 2, bones = { "Head" }, rests = {
        { name = "Peer", when = { Hold = "Rifle" }, fade = 0,
            clips = { clip.still({ Head = { 50, 0, 0 }, Spine = { 70, 0, 0 } }) } },
    } },
    { index = 9, mode = "Add", actions = {
        { name = "Nod", fade = 0, clips = { clip.once(1, {
            { at = 0, straight = true, Head = { 0, 0, 0 } }, { at = 1, Head = { 60, 0, 0 } } }, { 0, 0, 3 }) } },
    } },
})";

/// Writes down what it is told.
class Recorder : public StateBehaviour {
public:
    std::string heard;

private:
    void onStateEnter(Animator& /*animator*/) override { heard += '('; }
    void onStateUpdate(Animator& /*animator*/) override { heard += '.'; }
    void onStateExit(Animator& /*animator*/) override { heard += ')'; }
};

using AnimatorStates = FigureTest;

TEST_F(AnimatorStates, FadesToTheStateThatTheParametersChooseAndBackWithoutAJump) {
    loadFigure(bowing);
    EXPECT_EQ(animator().stateName(0), "Stand");
    EXPECT_NEAR(pitchOf(Bone::Head), 10, 0.1);

    animator().set(Crouched, true);
    wait(0.1);
    EXPECT_EQ(animator().stateName(0), "Bow");
    // Halfway through the 0.2 s fade from 0 to 40 degrees.
    EXPECT_NEAR(pitchOf(Bone::Spine), 20, 0.5);

    animator().set(Crouched, false);
    frame();
    // The way back starts from the pose on show. A jump to Bow's full 40 or to Stand's 0 would
    // fall outside 19 to 25.
    EXPECT_NEAR(pitchOf(Bone::Spine), 22, 3);
    wait(0.2);
    EXPECT_NEAR(pitchOf(Bone::Spine), 0, 0.1);
}

TEST_F(AnimatorStates, ALayerPosesOnlyItsBonesByItsWeightAndYieldsToAnExclusiveState) {
    loadFigure(bowing);
    animator().setHold(HoldPose::Rifle);
    animator().setLayerWeight(2, 0.5F);
    frame();
    // Half of the way from Stand's 10 degrees to Peer's 50.
    EXPECT_NEAR(pitchOf(Bone::Head), 30, 0.1);
    EXPECT_NEAR(pitchOf(Bone::Spine), 0, 0.1);

    animator().resetLayerWeights();
    frame();
    EXPECT_NEAR(pitchOf(Bone::Head), 50, 0.1);

    animator().set(Dead, true);
    frame();
    // The rifle is still held, so Peer's condition is still met; it is the exclusive Lie that
    // empties the layer.
    EXPECT_EQ(animator().stateName(2), "");
    EXPECT_NEAR(pitchOf(Bone::Head), 0, 0.1);
}

TEST_F(AnimatorStates, AnActionPlaysOnceFromItsTimeAddsToThePoseAndReportsItsTravel) {
    loadFigure(bowing);
    object("Figure").setRotation(rotationAbout(worldUp, 90));
    animator().play("Nod", 9, 0.25F, 2);
    wait(0.5);
    // The 1 s clip is stretched to 2 s and starts at 0.25: 0.25 + 0.5 / 2 = 0.5. Nod then adds 30
    // degrees to Stand's 10, and its travel of 3 over 2 s gives 1.5, along +x because the figure
    // is turned by 90 degrees.
    EXPECT_NEAR(animator().normalisedTime(9), 0.5, 0.01);
    EXPECT_NEAR(pitchOf(Bone::Head), 40, 0.5);
    EXPECT_TRUE(isNear(animator().rootVelocity(), {1.5F, 0, 0}));

    wait(1.1);
    EXPECT_EQ(animator().stateName(9), "");
    EXPECT_NEAR(pitchOf(Bone::Head), 10, 0.1);
    EXPECT_TRUE(isNear(animator().rootVelocity(), Vec3(0)));
    EXPECT_THROW(animator().play("Wave", 9), std::invalid_argument);
}

TEST_F(AnimatorStates, ABehaviourHearsItsStateBeginRunAndEnd) {
    game().registry().add<Recorder>("Recorder");
    loadFigure(bowing, R"({ "Recorder", state = "Bow" })");
    animator().set(Crouched, true);
    frame();
    frame();
    animator().set(Crouched, false);
    frame();
    // The frame that enters a state also updates it, and the frame that leaves it does not.
    EXPECT_EQ(component<Recorder>().heard, "(..)");

    animator().set(Crouched, true);
    frame();
    object("Figure").setActive(false);
    // Deactivating the object ends the state at once, with no frame in between.
    EXPECT_EQ(component<Recorder>().heard, "(..)(.)");

    loadFigure(bowing, R"({ "Recorder", state = "Curtsy" })");
    EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("no state \"Curtsy\"")));
}

TEST_F(AnimatorStates, FaultyDataFailsTheLoad) {
    for (const std::string_view state : {
             R"({ name = "Empty" })",
             R"({ clips = { clip.once(0, {}) } })",
             R"({ clips = { { seconds = 1 } } })",
             R"({ clips = { clip.still({ Tail = { 0, 0, 0 } }) } })",
             R"({ clips = { clip.still({}) }, when = { Flying = true } })",
             R"({ clips = { clip.loop(1, {}, { 0, 0, 2 }), clip.loop(1, {}, { 0, 0, 1 }) } })",
         }) {
        // Doubled braces come out single, so each entry becomes the only rest of a single layer.
        EXPECT_THROW(loadFigure(fmt::format("{{ {{ rests = {{ {} }} }} }}", state)), DataError) << state;
    }
}

TEST_F(AnimatorStates, HairStaysTuckedAwayUntilTheLastHelmetIsOff) {
    loadFigure(bowing, R"({ name = "First", require("character.looks").helmets[1].model },
                          { name = "Second", active = false, require("character.looks").helmets[2].model })");
    // The second helmet goes on before the first comes off, so hair that returned whenever any
    // helmet was removed would fail here.
    object("Second").setActive(true);
    object("First").setActive(false);
    EXPECT_LT(object("Crown").localScale().y, 0.02);

    object("Second").setActive(false);
    EXPECT_EQ(object("Crown").localScale(), Vec3(1));
}

}  // namespace
}  // namespace holdout
