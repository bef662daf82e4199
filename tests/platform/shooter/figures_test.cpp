/*
 * Runs the real player and zombie figures, with their animations, weapon and brain, through one
 * short fight. Key presses make the player run, fire and reload, while the zombie acts through its
 * own brain. The checks follow the game state into the animators, by their parameters and the
 * names of their states, and end with the handover from animation to ragdoll on death. The steps
 * share one scene and build on each other, so their order matters.
 */
#include "platform/animation/animator.h"
#include "platform/shooter/character/aiming.h"
#include "platform/shooter/items/firearm.h"
#include "platform/shooter/ragdoll/ragdoll_controller.h"
#include "platform/shooter/shooter_fixture.h"

namespace holdout {
namespace {

/// The shipped figures on the rigs: the player with a pistol in the hand, and a zombie that comes for it.
class Figures : public ShooterTest {
protected:
    void SetUp() override {
        // The zombie starts 9 m ahead and is turned by 180 degrees to face the player, well within
        // its sight radius of 30.
        build(R"(
            { name = "Ways", { "NavigationMesh", size = { 60, 20, 60 } } },
            rig.player { position = { 0, 0, 0 }, figure = require("character.body")({
                animations = require("character.animations.player"), isViewpoint = true, colliders = true,
                attached = { RightGrip = { items.gun({ hold = "Pistol" },
                    require("items.models").pistol.model) } } }) },
            zombie { position = { 0, 0, 9 }, rotation = { 0, 180, 0 },
                figure = require("character.zombies").body(require("character.zombies").walkers[1]),
                brain = { SensorLayerMask = { layers.player, layers.world }, AttackAtDistance = 1.8,
                    FieldOfView = { Radius = 30, Angle = 120 } } })");
    }
};

TEST_F(Figures, ThePlayerRunsAndFiresAndTheZombieComesAndStrikesWithoutAnError) {
    hold(Action::Move, Vec2{0, 1});
    hold(Action::Run);
    hold(Action::Fire);
    wait(1);
    EXPECT_GT(position("Player").z, 3);
    EXPECT_TRUE(character().aiming().firingMode);
    EXPECT_NEAR(component<Animator>("Player").get(AnimatorParameter::Speed), 4.9F, 0.1F);
    EXPECT_EQ(component<Animator>("Player").get(AnimatorParameter::FireMode), 1);
    EXPECT_GT(component<Firearm>().shotsFired(), 0);

    hold(Action::Move, Vec2{0});
    // The trigger is let go before the reload is asked for, so that firing does not compete with
    // it for the action layer.
    hold(Action::Fire, false);
    tap(Action::Reload);
    EXPECT_EQ(component<Animator>("Player").stateName(animation_layer::action), "Reload");

    bool struck = false;
    // Looks at the state after every frame, for up to six seconds, because a blow may be over by
    // the time of a single later look. Stopping at the first one also means that the distance
    // below is measured while the zombie strikes, to compare with its AttackAtDistance of 1.8.
    for (int frame = 0; frame < 60 * 6 && !struck; ++frame) {
        wait(1.0 / 60);
        struck = component<Animator>("Zombie").stateName(animation_layer::action) == "Attack";
    }
    EXPECT_TRUE(struck) << "the zombie's blows show";
    EXPECT_LT(glm::distance(position("Player"), position("Zombie")), 1.8F);
    EXPECT_NEAR(character().spine().position().y, 1.1F, 0.2F) << "the sight lines aim at the bone";

    // The dead fall limp rather than by a clip.
    component<Health>("Zombie").damage(1000);
    wait(0.5);
    EXPECT_TRUE(component<RagdollController>("Zombie").isRagdolled());
    EXPECT_FALSE(component<Animator>("Zombie").isEnabled());
}

}  // namespace
}  // namespace holdout
