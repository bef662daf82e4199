/*
 * Checks the push of a gravity sphere and its hold on a character's up direction, the root motion
 * that an animation state switches on, and the end of a dash. The plain tests feed figures to
 * static functions. The others build a scene, let it run for a set time, and read velocities,
 * positions and flags, so the waits belong to what they expect. Several scenes call a Lua function
 * in place, to add one more component to the table that rig.player returns.
 */
#include <cmath>

#include "gameplay/actions/dash_skill.h"
#include "gameplay/body/force_root_motion.h"
#include "gameplay/body/gravity_sphere.h"
#include "platform/physics/rigid_body.h"
#include "platform/shooter/character/movement.h"
#include "platform/shooter/shooter_fixture.h"

namespace holdout {
namespace {

using Zavtor::AnimatorStateMachineBehaviours::ForceRootMotion;
using Zavtor::GravitySwitchSystem::GravitySphere;

TEST(GravityForce, ABodyOfOneKilogramTwoMetresOutIsPushedAtFortyNineNewtonsASecondOfFrame) {
    // The figures fit mass / distance * 10 * 9.8: 1 / 2 * 98 = 49.
    EXPECT_FLOAT_EQ(GravitySphere::pull(1, 2, 10, 9.8F), 49);
    // Twice the mass at twice the distance cancels out, which a fall-off by the square of the
    // distance would not do.
    EXPECT_FLOAT_EQ(GravitySphere::pull(2, 4, 10, 9.8F), 49);
    // Distance 0 is a case of its own, since dividing by it would give no finite force.
    EXPECT_FLOAT_EQ(GravitySphere::pull(1, 0, 10, 9.8F), 0) << "no force at the very centre";
    EXPECT_FLOAT_EQ(GravitySphere::pull(1, 2, 10, -9.8F), -49) << "a negative force attracts";
}

class Gravity : public ShooterTest {};

TEST_F(Gravity, BodiesArePushedAwayNoneAtTheCentreBecomesNaNAndCharactersKeepTheirUpUnlessAsked) {
    build(R"(
        { name = "Field", position = { 0, 5, 0 }, { "Zavtor.GravitySwitchSystem.GravitySphere" } },
        { name = "Out", position = { 2, 5, 0 }, { "RigidBody", useGravity = false }, { "SphereCollider", radius = 0.1 } },
        { name = "Centre", position = { 0, 5, 0 }, { "RigidBody", useGravity = false },
            { "SphereCollider", radius = 0.1 } },
        rig.player { position = { 0, 2.5, 3 } })");
    wait(0.5);
    const Vec3 out = object("Out").find<RigidBody>()->velocity();
    // 49 N for each frame's time, through a step of 0.02 s: 30 frames of 1/60 s give about 0.49 kg m/s, a
    // little less as the body drifts out.
    EXPECT_NEAR(out.x, 0.47F, 0.02F) << "pushed away from the centre";
    // The body lies at the height of the field's centre, so the push has no upward part.
    EXPECT_NEAR(out.y, 0, 1e-3);
    // A body exactly at the centre has no direction to be pushed in; normalising that zero offset
    // would give NaN, which would then spread through its velocity and position.
    const Vec3 centre = object("Centre").find<RigidBody>()->velocity();
    EXPECT_FALSE(std::isnan(centre.x) || std::isnan(centre.y) || std::isnan(centre.z));
    EXPECT_FLOAT_EQ(glm::length(centre), 0);
    EXPECT_EQ(character().movement().upDirection, worldUp);

    // The player began 2.5 m below the centre and 3 m to its side, so away from the field points
    // downwards and its up direction gets a negative y.
    component<GravitySphere>("Field").AlignZavtorCharacters = true;
    wait(0.1);
    EXPECT_LT(character().movement().upDirection.y, 0) << "inside 5 m a character stands on the sphere";
}

TEST_F(Gravity, AFieldHoldsACharactersUpOnlyWhileItAlignsAndNeverTiltsOneFromAfar) {
    build(R"(
        { name = "Field", position = { 0, -3, 0 }, { "Zavtor.GravitySwitchSystem.GravitySphere",
            AlignRigidbodies = true, AlignZavtorCharacters = true } },
        rig.player { position = { 0, 0, 2 } },
        rig.player { name = "Far", position = { 7, 0, 0 } })");
    wait(0.2);
    // The player stands 3 m above the centre and 2 m along z, about 3.6 m away. Fully turned, its
    // up direction would have a z of 2 / 3.6 = 0.55, so 0.3 allows for a turn still under way.
    EXPECT_GT(character().movement().upDirection.z, 0.3F) << "within 5 m it leans away from the field";
    EXPECT_TRUE(isNear(object("Far").up(), worldUp, 1e-3F)) << "7.6 m out, bodies are turned but it is not";

    // Switched off while the player is still in range, so it is the flag and not the distance that
    // lets go.
    component<GravitySphere>("Field").AlignZavtorCharacters = false;
    // Leaves time to turn back, after which the direction must equal worldUp exactly and not
    // merely come near it.
    wait(2);
    EXPECT_EQ(character().movement().upDirection, worldUp) << "let go, it stands upright again";
    EXPECT_EQ(character().movement().up(), worldUp);
    EXPECT_NEAR(position("Player").y, 0, 0.05) << "on the floor";
}

TEST(RootMotion, OnlyAnUprightOrUpsideDownCharacterMovesByItsAnimation) {
    // The limit of 0.8 counts as upright, and the sign does not matter: -0.8 passes like 0.8,
    // while 0.79 and 0 fail.
    const std::pair<double, bool> cases[] = {{1, true},  {0.8, true},  {0.79, false},
                                             {0, false}, {-0.8, true}, {-1, true}};
    for (const auto& [dot, upright] : cases) EXPECT_EQ(ForceRootMotion::isUpright(dot), upright) << dot;
}

class RootMotionState : public ShooterTest {};

TEST_F(RootMotionState, ARollMovesByItsAnimationWhileUprightAndStopsWhenItEnds) {
    build(R"((function()
        local made = rig.player { position = { 0, 0, 0 }, figure = require("character.body")({
            animations = require("character.animations.player") }) }
        made[#made + 1] = { "Zavtor.AnimatorStateMachineBehaviours.ForceRootMotion", state = "Roll" }
        return made
    end)())");
    wait(0.6);
    Movement& movement = character().movement();
    // Read before the roll, to show that the component by itself leaves root motion off.
    EXPECT_FALSE(movement.rootMotion);
    tap(Action::Roll);
    wait(0.1);
    EXPECT_TRUE(movement.rootMotion) << "upright in the roll";
    // The animation moves the character but does not turn it.
    EXPECT_FALSE(movement.rootMotionRotation);
    // Long enough for the roll to end; the flag must not stay on after it.
    wait(3);
    EXPECT_FALSE(movement.rootMotion) << "switched off as the roll ends";
}

TEST_F(RootMotionState, AJumpThatItsAnimationCarriesLeapsTheWayTheCharacterFaces) {
    // The jump's animation travels 1.4 m forward; a character that it does not carry jumps on the spot.
    const std::pair<const char*, float> cases[] = {{"true", 1.97F}, {"false", 0}};
    for (const auto& [byAnimation, leap] : cases) {
        // The word from the table becomes the Lua condition, so the two runs differ only in
        // whether the component is added.
        build(fmt::format(R"((function()
            local made = rig.player {{ position = {{ 0, 0, 0 }}, rotation = {{ 0, 90, 0 }},
                figure = require("character.body")({{ animations = require("character.animations.player") }}) }}
            if {} then
                made[#made + 1] = {{ "Zavtor.AnimatorStateMachineBehaviours.ForceRootMotion", state = "Jump" }}
            end
            return made
        end)())",
                          byAnimation));
        wait(0.5);
        tap(Action::Jump);
        wait(1.5);
        EXPECT_NEAR(position("Player").x, leap, 0.1) << "by animation: " << byAnimation;
        // The character is turned 90 degrees and faces +x, so a leap along the world's forward
        // axis instead would show up here.
        EXPECT_NEAR(position("Player").z, 0, 0.01);
        EXPECT_FALSE(character().movement().rootMotion) << "off again once the jump is over";
    }
}

TEST_F(RootMotionState, WithoutACharacterItLogsAtEachCallAndChangesNothing) {
    build(
        R"({ name = "Statue", require("character.body")({ animations = require("character.animations.player") }),
        { "Zavtor.AnimatorStateMachineBehaviours.ForceRootMotion", state = "Move" } })");
    wait(0.1);
    // The message comes at each call, so the number of lines depends on the frames run, and only
    // the first is compared.
    const auto log = takeLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0], "error: the use of the root motion was not possible, could not find a Zv Controller");
}

class Dash : public ShooterTest {};

TEST_F(Dash, ADashWhoseTimeLandsExactlyOnItsDurationEndsAndFreesTheCharacter) {
    build(R"((function()
        local made = rig.player { position = { 0, 0, 0 } }
        made[#made + 1] = { "ZvDashSkill", duration = 0.25, DashSpeed = 6, TimeToUseDashAgain = 0,
            ForwardMovementCurve = { { 0, 1 }, { 1, 1 } } }
        return made
    end)())");
    setFrameRate(50);  // Frames of 0.02 s come to exactly 0.25 s after some frames in float sums.
    wait(0.2);
    auto& dash = component<ZvDashSkill>("Player");
    dash.StartDash();
    // Twice the duration of the dash, so it must be over.
    wait(0.5);
    EXPECT_FALSE(dash.isPlaying());
    EXPECT_FALSE(character().movement().isLocked());
    EXPECT_TRUE(dash.CanDash) << "without a cool-down it can dash again at once";
    dash.StartDash();
    // One frame of 0.02 s is well within the 0.25 s, so the second dash must still be running;
    // this shows that the first one's end left nothing behind.
    frame();
    EXPECT_TRUE(dash.isPlaying());
}

}  // namespace
}  // namespace holdout
