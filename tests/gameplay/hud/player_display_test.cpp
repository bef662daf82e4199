/*
 * Damages the player and checks that the health bar and figure follow a frame later.
 */
#include "gameplay/hud/player_display.h"
#include "platform/shooter/health/health.h"
#include "platform/shooter/shooter_fixture.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace holdout {
namespace {

/// The player, and a display that follows it.
class PlayerDisplay : public ShooterTest {
protected:
    void SetUp() override {
        build(R"(
            rig.player {},
            { name = "Screen", { "Canvas" },
                { name = "Bar", { "Image" } }, { name = "Figure", { "Label" } },
                { name = "Readouts", { "HealthDisplay", bar = "Bar", figure = "Figure" } } })");
        frame();
    }

    std::string text(std::string_view name) const { return component<Label>(name).text(); }
};

TEST_F(PlayerDisplay, HealthReadsAsABarAndTheHitPointsLeftRoundedUp) {
    EXPECT_EQ(text("Figure"), "400");
    EXPECT_FLOAT_EQ(component<Image>("Bar").fill(), 1);

    // 400 - 99.5 leaves 300.5. The figure rounds up to 301, while the bar keeps the exact share,
    // 300.5 / 400 = 0.75125. Rounding up keeps a last fraction of health from reading as 0.
    component<Health>("Player").damage(99.5F);
    frame();
    EXPECT_EQ(text("Figure"), "301");
    EXPECT_NEAR(component<Image>("Bar").fill(), 300.5F / 400, 1e-4);
}

}  // namespace
}  // namespace holdout
