#include "shell/status/character_status.h"
#include "platform/ui/label.h"
#include "support/game_test.h"

namespace holdout {
namespace {

/// The menu's totals, in the shipped top bar.
class CharacterStatus : public GameTest {
protected:
    void SetUp() override { loadScene("Mainmenu"); }

    std::string text(std::string_view label) const { return component<Label>(label).text(); }
};

TEST_F(CharacterStatus, ShowsTheBaseTotalsHalfASecondAfterTheStart) {
    frame();
    Status_plus::instance->Helmet_Hp = 150;  // Not shown until somebody asks.
    Status_plus::instance->Helmet_Status = 20;
    wait(0.4);
    EXPECT_EQ(text("Hit points"), "450");  // The free outfit's, which the wardrobe showed at its start.
    wait(0.2);
    EXPECT_EQ(text("Hit points"), "600");
    EXPECT_EQ(text("Armor points"), "20");
    EXPECT_EQ(Status_plus::Status, 600);
}

TEST_F(CharacterStatus, SumsEveryContributionWhenAsked) {
    wait(1);
    Status_plus& status = *Status_plus::instance;
    status.Accessories = {1, 2, 3, 4, 5, 6};
    status.Level_Hp = 1500;
    status.Clothes_Hp = -21;
    frame();
    EXPECT_EQ(text("Hit points"), "450");

    status.Update_Status();
    EXPECT_EQ(text("Hit points"), "1900");
}

}  // namespace
}  // namespace holdout
