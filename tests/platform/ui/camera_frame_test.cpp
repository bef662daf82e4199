#include "platform/ui/camera_frame.h"

#include "platform/input/input.h"
#include "platform/ui/viewport.h"
#include "support/game_test.h"

namespace holdout {
namespace {

/// A camera that looks at a metre-tall post through an area on the left of the screen, kept to its top.
class Frame : public GameTest {
protected:
    void SetUp() override {
        load(R"(return {
            { name = "View", { "Camera", fieldOfView = 30 } },
            { name = "Screen", { "Canvas" },
                { name = "Frame", { "CameraFrame", camera = "View", fieldOfView = 30, left = 100, width = 400,
                    top = 150, height = 300 } } },
        })");
    }

    /// Where the post's foot and top show, in interface units.
    std::pair<Vec2, Vec2> post(Vec2 screen) {
        service<Input>().setScreenSize(screen);
        frame();
        const Camera& camera = component<Camera>("View");
        const Viewport viewport(service<Input>());
        return {viewport.toUnits(*camera.toScreen({0, 0, 10})),
                viewport.toUnits(*camera.toScreen({0, 1, 10}))};
    }
};

TEST_F(Frame, TheSubjectKeepsItsPlaceAndSizeInTheFrameAtEveryShape) {
    for (const Vec2 screen : {Vec2{1280, 720}, Vec2{2400, 1080}, Vec2{1024, 768}, Vec2{2560, 1080}}) {
        const auto [foot, top] = post(screen);
        EXPECT_NEAR(foot.x, 300, 0.01) << screen.x << "x" << screen.y;
        EXPECT_NEAR(foot.y, 300, 0.01) << screen.x << "x" << screen.y;
        // At 10 m a metre covers 1 / (2 tan 15 degrees) / 10 of the reference screen's 720 units.
        EXPECT_NEAR(foot.y - top.y, 134.35, 0.05) << screen.x << "x" << screen.y;
    }
}

}  // namespace
}  // namespace holdout
