/*
 * Kills a walker zombie in a small scene and checks how its ragdoll falls, bends, comes to rest,
 * is moved by a blast and leaves the physics world. SetUp loads the scene and counts the physics
 * bodies while the zombie still stands. killAndLetLie then steps frames until the corpse lies
 * still, which the tests of a resting body build on. After damage or an explosion the tests step a
 * frame before they look at the ragdoll's state.
 */
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/shooter/combat/explosion.h"
#include "platform/shooter/ragdoll/ragdoll_controller.h"
#include "platform/shooter/shooter_fixture.h"

namespace holdout {
namespace {

/// A walker zombie at the origin, facing -z, that sees nobody; and a blast that waits to be set off beside
/// it.
class Ragdoll : public ShooterTest {
protected:
    void SetUp() override {
        build(R"(
            zombie { name = "Zombie", position = { 0, 0, 0 }, rotation = { 0, 180, 0 },
                figure = require("character.zombies").body(require("character.zombies").walkers[1]),
                brain = { SensorLayerMask = {} } },
            { name = "Blast", position = { 1.5, 0, 0 }, { "Explosion", fuseSeconds = -1, radius = 4 } })");
        frame();
        bodiesAlive_ = physics().bodyCount();
    }

    RagdollController& ragdoll() const { return component<RagdollController>("Zombie"); }
    Object& bone(std::string_view name) const { return *object("Zombie").findNamed(name); }
    Vec3 hips() const { return bone("Hips").position(); }

    /// True if every part was asleep within five seconds; it lies as a pose soon after.
    bool killAndLetLie() {
        // The zombie may be dead already, as in the first test; this is then a second blow.
        component<Health>("Zombie").damage(1000);
        frame();
        int frames = 0;
        // The budget is 300 frames, five seconds at 60 a second. Parts that fall asleep only in
        // the 300th frame leave the counter at 300, which counts as too late. The second loop
        // waits at most 60 frames for the resting pose and does not count towards the limit.
        for (; frames < 60 * 5 && ragdoll().movingParts() > 0; ++frames) frame();
        for (int more = 0; more < 60 && !ragdoll().isResting(); ++more) frame();
        return ragdoll().movingParts() == 0 && frames < 60 * 5;
    }

    /// Which way a joint has bent: the lower bone's direction, in the upper bone's axes.
    Vec3 bend(std::string_view upper, std::string_view lower) const {
        // The conjugate of a unit rotation undoes it. With both bones turned alike the result is
        // (0, -1, 0), a straight limb; a z above zero means that the lower bone has swung forward,
        // below zero back.
        return glm::conjugate(bone(upper).rotation()) * (bone(lower).rotation() * -worldUp);
    }

    int bodiesAlive_ = 0;
};

TEST_F(Ragdoll, TheDeadFallLimpHeldAtTheJointsAndComeToRestOnTheGround) {
    const float spine = glm::distance(bone("Chest").position(), hips());
    const float thigh = glm::distance(bone("LeftUpperLeg").position(), bone("LeftLowerLeg").position());
    EXPECT_FALSE(ragdoll().isRagdolled());

    component<Health>("Zombie").damage(1000);
    frame();
    EXPECT_TRUE(ragdoll().isRagdolled());
    EXPECT_EQ(ragdoll().movingParts(), 11);
    EXPECT_EQ(bone("Hips").layer(), layer::corpse);
    EXPECT_TRUE(killAndLetLie()) << "every part sleeps within five seconds";
    ASSERT_TRUE(ragdoll().isResting());
    EXPECT_EQ(bone("Hips").layer(), layer::corpseAtRest);
    EXPECT_NEAR(glm::distance(bone("Chest").position(), hips()), spine, 0.05F);
    EXPECT_NEAR(glm::distance(bone("LeftUpperLeg").position(), bone("LeftLowerLeg").position()), thigh,
                0.05F);
    EXPECT_LT(hips().y, 0.45F) << "lying, not standing";
    for (const Ref<Collider>& part : object("Zombie").getAllBelow<Collider>()) {
        if (part->object().layer() != layer::corpseAtRest) continue;
        SCOPED_TRACE(part->object().name());
        const Bounds bounds = part->bounds();
        EXPECT_GT(bounds.center.y - bounds.extents.y, -0.06F) << "nothing sinks into the floor";
        EXPECT_LT(bounds.center.y - bounds.extents.y, 0.5F) << "nor floats above it";
    }
}

TEST_F(Ragdoll, KneesFoldBackAndElbowsForward) {
    killAndLetLie();
    for (const char* side : {"Left", "Right"}) {
        SCOPED_TRACE(side);
        const std::string name(side);
        // A straight limb gives z = 0, so the slack of 0.1 lets it pass both checks.
        EXPECT_LT(bend(name + "UpperLeg", name + "LowerLeg").z, 0.1F);
        EXPECT_GT(bend(name + "UpperArm", name + "LowerArm").z, -0.1F);
    }
}

TEST_F(Ragdoll, ABlastMovesABodyAtRest) {
    killAndLetLie();
    ASSERT_TRUE(ragdoll().isResting());
    const Vec3 lying = hips();
    component<Explosion>("Blast").explode();
    frame();
    EXPECT_FALSE(ragdoll().isResting());
    EXPECT_EQ(bone("Hips").layer(), layer::corpse);
    wait(0.5);
    EXPECT_GT(glm::distance(hips(), lying), 0.3F);
    EXPECT_LT(hips().x, lying.x) << "away from the blast";
    EXPECT_GT(hips().y, -0.05F);
}

TEST_F(Ragdoll, TheBodyGoesWithItsObject) {
    component<Health>("Zombie").damage(1000);
    wait(0.5);
    EXPECT_EQ(physics().bodyCount(), bodiesAlive_) << "the bone bodies that were kinematic are dynamic now";
    object("Zombie").destroy();
    frame();
    wait(0.1);
    // Below the count less 10 means that at least 11 bodies are gone, as many as the moving parts
    // in the first test.
    EXPECT_LT(physics().bodyCount(), bodiesAlive_ - 10);
}

}  // namespace
}  // namespace holdout
