/*
 * Measures whether walking feet stick to the ground, and whether guns keep their aim while the
 * hips turn. The animation only gets a speed and a heading; slipAt itself moves the figure to
 * match and compares the left foot's motion with that step.
 */
#include <algorithm>

#include "figure_test.h"

namespace holdout {
namespace {

using enum AnimatorParameter;

class Gait : public FigureTest {
protected:
    /// Moves the figure for some seconds and returns how fast its left foot moves while it is on the ground,
    /// as a share of the figure's speed.
    float slipAt(float speed, float heading) {
        constexpr float frameRate = 120;
        constexpr float plantedHeight = 0.09F;
        setFrameRate(frameRate);
        animator().set(Speed, speed);
        animator().set(Heading, heading);
        // Lets the gait settle at the new speed and heading before anything is measured.
        wait(0.5);

        // The move for one frame: at 2.8 m/s and 120 frames a second, about 0.023 m. The speed
        // must not be zero, as the slip is divided by this length.
        const Vec3 step = rotationAbout(worldUp, heading) * worldForward * speed / frameRate;
        const Object& foot = bone(Bone::LeftFoot);
        std::vector<float> slips;
        for (int i = 0; i < 300; ++i) {
            const Vec3 before = foot.position();
            object("Figure").setPosition(object("Figure").position() + step);
            frame();
            // A foot in the air is skipped. The limit grows with the figure's scale, so that a
            // larger body's planted foot still counts.
            if (foot.position().y > plantedHeight * foot.pose().scale.y) continue;
            slips.push_back(glm::length(flattened(foot.position() - before)) / glm::length(step));
        }
        std::ranges::sort(slips);
        // The median keeps a few frames of landing and lifting from deciding the result. With 25
        // samples or fewer the answer is 1, a full slide, so a foot that hardly touches the ground
        // fails the test.
        return slips.size() > 25 ? slips[slips.size() / 2] : 1;
    }
};

TEST_F(Gait, APlantedFootStaysPutAtAnySpeedAndHeading) {
    loadFigure(playerAnimations);
    for (const Vec2 motion : {Vec2{0.7F, 0},
                              {1.3F, 0},
                              {2, 0},
                              {2.8F, 0},
                              {5, 0},
                              {2.8F, 60},
                              {2.8F, -90},
                              {2.8F, 180},
                              {1.3F, -135}}) {
        EXPECT_LT(slipAt(motion.x, motion.y), 0.2) << motion.x << " m/s toward " << motion.y;
    }
}

TEST_F(Gait, ABruteTakesLongerSteps) {
    // The object must be called "Figure", the name that animator() and slipAt look up.
    load(R"(local zombies = require("character.zombies")
            return { { name = "Figure", zombies.body(zombies.brutes[1]) } })");
    EXPECT_LT(slipAt(1.4F, 0), 0.1);
}

TEST_F(Gait, EveryGunStaysOnTargetWhileTheLegsStrafe) {
    loadFigure(playerAnimations);
    animator().set(ItemEquipped, true);
    animator().set(FireMode, true);
    animator().set(Speed, 2.8F);
    animator().set(Heading, 75.0F);
    for (const HoldPose hold : {HoldPose::Pistol, HoldPose::Rifle, HoldPose::Heavy}) {
        animator().setHold(hold);
        wait(0.4);
        EXPECT_LT(angleBetween(animator().grip(Side::Right).forward(), worldForward), 1);
        // The hips have to follow most of the 75 degree heading, so the upper body must turn back
        // for the gun to stay within 1 degree of forward.
        EXPECT_GT(angleBetween(bone(Bone::Hips).forward(), worldForward), 60);
    }
}

}  // namespace
}  // namespace holdout
