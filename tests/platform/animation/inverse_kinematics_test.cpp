/*
 * Checks the inverse kinematics pass by joining it with a Poser, whose work sets targets for
 * hands, feet, head and spine. poseWith installs the work and runs a frame, after which the tests
 * read the finished bones. The figure stands at (10, 0, 5) and faces +x, so its own right is the
 * world's -z.
 */
#include "platform/animation/inverse_kinematics.h"

#include "figure_test.h"

namespace holdout {
namespace {

/// Joins the pass with whatever a test wants done.
class Poser : public Component {
public:
    std::function<void(InverseKinematics&)> work;

    // An empty work would throw when called, so it must be set before the first frame; SetUp runs
    // none after adding the Poser.
    void pose(InverseKinematics& kinematics) { work(kinematics); }
};

/// A figure away from the origin that faces +x, so that a mix-up of spaces shows.
class Posing : public FigureTest {
protected:
    void SetUp() override {
        loadFigure(playerAnimations);
        object("Figure").place({10, 0, 5}, rotationAbout(worldUp, 90));
        animator().joinInverseKinematics(object("Figure").add<Poser>(), &Poser::pose);
    }

    // The work stays installed and runs again in later frames, so whatever it captures by
    // reference must outlive them.
    void poseWith(std::function<void(InverseKinematics&)> work) {
        component<Poser>().work = std::move(work);
        frame();
    }
};

TEST_F(Posing, HandsAndFeetReachTheirTargets) {
    const Quat tilted = fromEuler({20, 70, 30});
    poseWith([&](InverseKinematics& kinematics) {
        kinematics.placeHand(Side::Left, {10.4F, 1.2F, 5.1F}, tilted, 1);
        kinematics.placeFoot(Side::Right, {10.3F, 0.4F, 4.8F}, tilted, 1);
    });
    EXPECT_TRUE(isNear(animator().grip(Side::Left).position(), {10.4F, 1.2F, 5.1F}));
    EXPECT_TRUE(isNear(animator().grip(Side::Left).up(), tilted * worldUp));
    EXPECT_TRUE(isNear(bone(Bone::RightFoot).position(), {10.3F, 0.4F, 4.8F}));
    EXPECT_GT(bone(Bone::RightLowerLeg).position().x, 10.3) << "the knee bends forward";
    EXPECT_LT(bone(Bone::LeftLowerArm).position().y, 1.25) << "the elbow hangs down";

    component<Poser>().setEnabled(false);
    frame();
    // Without the Poser the foot is back at its animated height: a target holds only for the frame
    // that asks for it.
    EXPECT_NEAR(bone(Bone::RightFoot).position().y, 0.08, 0.002);
}

TEST_F(Posing, AKneeFollowsItsHintAndWeightZeroChangesNothing) {
    poseWith([](InverseKinematics& kinematics) {
        kinematics.placeFoot(Side::Right, {10, 0.45F, 4.9F}, noRotation, 1, worldRight, 1);
        kinematics.placeFoot(Side::Left, {10, 0.45F, 5.1F}, noRotation, 0);
    });
    // The hint worldRight is read in the character's axes and pulls the knee toward -z. Taken as a
    // world direction it would point along +x, straight ahead.
    EXPECT_LT(bone(Bone::RightLowerLeg).position().z, 4.6);
    EXPECT_NEAR(bone(Bone::LeftFoot).position().y, 0.08, 0.002);
}

TEST_F(Posing, TargetsOutOfReachOrInTheJointStillGiveAPose) {
    poseWith([&](InverseKinematics& kinematics) {
        kinematics.placeFoot(Side::Left, {100, 0.9F, 5.1F}, noRotation, 1);
        kinematics.placeFoot(Side::Right, bone(Bone::RightUpperLeg).position(), noRotation, 1, Vec3(0), 1);
    });
    // A target about 90 m away leaves the leg stretched toward it, 0.82 long.
    EXPECT_TRUE(
        isNear(bone(Bone::LeftFoot).position() - bone(Bone::LeftUpperLeg).position(), {0.82F, 0, 0}, 0.01F));
    // Here the target is the hip joint itself and the hint has no direction. A NaN from either
    // would fail too, since isNear needs a distance within its tolerance.
    EXPECT_TRUE(isNear(bone(Bone::RightFoot).position(), bone(Bone::RightUpperLeg).position(), 0.05F));
}

TEST_F(Posing, TheHeadLooksAtAPointAsFarAsTheNeckAllows) {
    poseWith([](InverseKinematics& kinematics) { kinematics.lookAt({110, 1.5F, 105}, 1, 0.3F); });
    // The target is 100 m off along both x and z, so the head's small offset from the figure's
    // origin hardly changes the angle.
    EXPECT_LT(angleBetween(bone(Bone::Head).forward(), {1, 0, 1}), 1);

    poseWith([](InverseKinematics& kinematics) { kinematics.lookAt({-90, 1.5F, 10}, 1); });
    // The point lies almost straight behind; the head stops 70 degrees from the figure's forward,
    // which is worldRight here.
    EXPECT_NEAR(angleBetween(bone(Bone::Head).forward(), worldRight), 70, 1);
}

TEST_F(Posing, TheSpineLeansInTheCharactersOwnAxes) {
    poseWith([](InverseKinematics& kinematics) { kinematics.inclineSpine(worldRight, 60, 0.5F); });
    // 60 degrees at weight 0.5 is a lean of 30 toward +x: sin 30 = 0.5 and cos 30 = 0.866.
    EXPECT_LT(angleBetween(bone(Bone::Chest).up(), {0.5F, 0.866F, 0}), 3);
}

TEST_F(Posing, AnAimedRiflePointsAtTheTarget) {
    animator().setHold(HoldPose::Rifle);
    animator().set(AnimatorParameter::ItemEquipped, true);
    animator().set(AnimatorParameter::FireMode, true);
    const Vec3 target{30, 12, -3};
    poseWith([&](InverseKinematics& kinematics) { kinematics.aimAt(target, 1); });
    wait(0.3);

    const Object& grip = animator().grip(Side::Right);
    // The direction is taken from the grip, not from the head or the figure's origin, so the
    // barrel itself has to line up.
    EXPECT_LT(angleBetween(grip.forward(), target - grip.position()), 1.5);
}

}  // namespace
}  // namespace holdout
