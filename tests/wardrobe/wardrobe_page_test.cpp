/*
 * Checks what the wardrobe shows, stores and logs as a player moves through it. The first fixture
 * opens the shipped menu on the wardrobe page; its tests press buttons by name with click, or run
 * a method through call, which takes an object, a component and a method name, and then ask which
 * named objects are shown or active. The second fixture opens nothing by itself. Its tests load
 * tiny scenes with a field left empty or unset, and check how far the switching got and what
 * reached the log.
 */
#include <gmock/gmock.h>

#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "support/game_test.h"
#include "wardrobe/outfits/outfit_controls.h"
#include "wardrobe/slots/eyes.h"
#include "wardrobe/slots/helmet.h"
#include "wardrobe/tabs.h"

namespace holdout {
namespace {

/// The shipped menu with its wardrobe page open, as the home page's button opens it.
class WardrobePage : public GameTest {
protected:
    void SetUp() override {
        loadScene("Mainmenu");
        frame();
        // This button sits below the home page, so the two-argument click is needed; the
        // one-argument form searches below the wardrobe page.
        click(object("Home page"), "Wardrobe");
        frame();
    }

    void click(std::string_view name) const { click(object("Wardrobe page"), name); }
    void click(Object& below, std::string_view name) const { below.findNamed(name)->get<Button>()->click(); }

    bool shown(std::string_view name) const { return object(name).isShown(); }

    /// Of the named objects, those that a player could see.
    std::vector<std::string> shownOf(const std::vector<std::string>& names) const {
        std::vector<std::string> seen;
        for (const std::string& name : names) {
            if (shown(name)) seen.push_back(name);
        }
        return seen;
    }

    // Builds 26 names, 13 outfits in two tones, in the order Clothes01W, Clothes01B, Clothes02W up
    // to Clothes13B. Matching shownOf(bodies()) against a single name therefore also proves that
    // the other 25 bodies are hidden.
    static std::vector<std::string> bodies() {
        std::vector<std::string> names;
        for (int outfit = 1; outfit <= 13; ++outfit) {
            for (const char tone : {'W', 'B'}) names.push_back(fmt::format("Clothes{:02}{}", outfit, tone));
        }
        return names;
    }
};

using testing::ElementsAre;

TEST_F(WardrobePage, AFreshSaveWearsTheFreeLookAndCountsTheOutfitsHitPoints) {
    wait(0.6);
    EXPECT_EQ(component<Label>("Hit points").text(), "450");
    EXPECT_THAT(shownOf(bodies()), ElementsAre("Clothes01W"));
    EXPECT_TRUE(shown("Face_W"));
    EXPECT_FALSE(shown("Face_B"));
    EXPECT_TRUE(shown("Hair01"));
    EXPECT_TRUE(shown("MarkHair1"));
    EXPECT_TRUE(shown("Hair_Buy_1"));
    // No helmet is worn at first, but accessory group 5 starts with its piece numbered 0 on, the
    // one that must return when a tried-on piece comes off.
    EXPECT_FALSE(object("Helmet01").isActive());
    EXPECT_TRUE(object("Accessories5_0").isActive());
}

TEST_F(WardrobePage, TheHelmetTabTriesOnTheFirstHelmetAndLeavesTheStoredOnesElsewhere) {
    // Helmet 3 and hair 5 are chosen first, so that the tab has a stored helmet to set aside and a
    // stored hair to leave alone.
    call("Helmet choice", "Helmet_Global", "Helmet_3");
    call("Hair choice", "Hair_Global", "Hair_5");
    click("HELMET tab");
    EXPECT_TRUE(shown("Helmet_Menu"));
    EXPECT_FALSE(shown("Hair_Menu"));
    EXPECT_TRUE(shown("Helmet01"));
    EXPECT_FALSE(object("Helmet03").isActive());
    // The mark stays with the stored helmet 3 even while Helmet01 is the one on the character.
    EXPECT_TRUE(object("MarkHelmet3").isActive());
    EXPECT_TRUE(shown("Hair05"));
    EXPECT_EQ(_SelectionOption_Helmet::instance->selectHelmet, 0);

    // The position counts from 0 while the object names count from 01: two steps go from 0 to 2,
    // which is Helmet03.
    click("Next Helmet");
    click("Next Helmet");
    EXPECT_TRUE(shown("Helmet03"));
    EXPECT_TRUE(shown("Helmet_Main_3"));
    EXPECT_FALSE(shown("Helmet01"));
}

TEST_F(WardrobePage, SteppingOnFromADarkSkinShowsOneBodyAndOneHead) {
    click("OUTFIT tab");
    call("Outfit choice", "Select_Skin", "Clothes1_Skin_B");
    EXPECT_THAT(shownOf(bodies()), ElementsAre("Clothes01B"));
    EXPECT_TRUE(shown("USE_Clothes1_B"));

    // Stepping always lands on the W body here, even from a B one, and the face must follow it.
    // Going back gives Clothes01W, not the Clothes01B that was picked before, so the use button
    // has to change tone as well.
    click("Next Clothes");
    EXPECT_THAT(shownOf(bodies()), ElementsAre("Clothes02W"));
    EXPECT_TRUE(shown("Face_W"));
    EXPECT_FALSE(shown("Face_B"));
    click("Previous Clothes");
    EXPECT_THAT(shownOf(bodies()), ElementsAre("Clothes01W"));
    EXPECT_TRUE(object("USE_Clothes1_W").isActive());
    EXPECT_FALSE(object("USE_Clothes1_B").isActive());
}

TEST_F(WardrobePage, APajamaVariantShowsOnlyWithThePajamas) {
    // Outfit 12 is the pajama outfit, and its variant is a separate object shown together with the
    // body. Choosing outfit 5 must therefore hide Pajama04 as well as swap the body.
    call("Outfit choice", "Clothes_Global", "Clothes12_W");
    call("Outfit choice", "Clothes_Global", "Pajama_4");
    EXPECT_EQ(store().readInt("Pajama"), 4);
    EXPECT_TRUE(shown("Pajama04"));
    EXPECT_TRUE(shown("Clothes12W"));

    call("Outfit choice", "Clothes_Global", "Clothes5_B");
    EXPECT_FALSE(shown("Pajama04"));
    EXPECT_THAT(shownOf(bodies()), ElementsAre("Clothes05B"));
    EXPECT_TRUE(shown("Face_B"));
    EXPECT_EQ(Clothes_Global::ClothesTrype, 52);
}

// Neither the ear piece nor the helmet is chosen for keeps before Back is pressed, so both must be
// gone on the home page.
TEST_F(WardrobePage, LeavingTakesOffWhatWasOnlyTriedOn) {
    click("EARS tab");
    call("Accessories5 choice", "Select_Access5_Skin", "Access5_1_Skin_B");
    EXPECT_TRUE(shown("Accessories5_1_B"));
    click("HELMET tab");
    EXPECT_TRUE(shown("Helmet01"));

    click("Back");
    EXPECT_TRUE(shown("Home page"));
    EXPECT_FALSE(shown("Helmet01"));
    EXPECT_FALSE(shown("Accessories5_1_B"));
    EXPECT_TRUE(shown("Accessories5_0"));
    EXPECT_FALSE(shown("Outfit 1 skin marks"));
}

TEST_F(WardrobePage, TheSkinMarksShowOnlyInTheOutfitTab) {
    EXPECT_FALSE(shown("MarkClortes1_SkinW"));
    click("OUTFIT tab");
    EXPECT_TRUE(shown("MarkClortes1_SkinW"));
    click("EYES tab");
    EXPECT_FALSE(shown("MarkClortes1_SkinW"));
}

// Scenes here are tables: each entry is an object, a nested table names a component on it, and
// that component's fields refer to other objects by name. An object starts active unless it says
// active = false.
class WardrobeScene : public GameTest {};

TEST_F(WardrobeScene, AnEmptyCarouselSaysWhichItIsAndSwitchesNothing) {
    load(R"(return {
        { name = "Page" },
        { name = "Browser", { "AudioSource" }, { "_SelectionOption_Eyes", Eyes_Model = {}, SystemBuy = { "Page" } } },
    })");
    frame();
    call("Browser", "_SelectionOption_Eyes", "NextEyes");
    // One single log entry must hold all three texts, so the error itself names both the component
    // and its object.
    EXPECT_THAT(takeLog(), testing::Contains(testing::AllOf(testing::HasSubstr("error"),
                                                            testing::HasSubstr("_SelectionOption_Eyes"),
                                                            testing::HasSubstr("Browser"))));
    EXPECT_TRUE(object("Page").isActive());
    EXPECT_EQ(_SelectionOption_Eyes::instance->selectSystemBuy, 0);
}

// A tab that a scene left without its page stops there, after the pages before it in the order of the
// fields: the six accessory pages come before the armor's.
TEST_F(WardrobeScene, APageThatIsMissingStopsTheTabAfterThePagesBeforeIt) {
    // Ten pages are set and only the armor's is left out. Hands alone starts inactive, so finding
    // it active afterwards proves that the switching got as far as the sixth accessory page.
    load(R"(return {
        { name = "Tabs", { "AudioSource" }, { "Select_Clothing", Hair_Menu = "Hair", Eyes_Menu = "Eyes",
            Cloting_Menu = "Outfit", Helmet_Menu = "Helmet", Accessories1_Menu = "Ears", Accessories2_Menu = "Neck",
            Accessories3_Menu = "Face", Accessories4_Menu = "Back", Accessories5_Menu = "Skin",
            Accessories6_Menu = "Hands" } },
        { name = "Hair" }, { name = "Eyes" }, { name = "Outfit" }, { name = "Helmet" }, { name = "Ears" },
        { name = "Neck" }, { name = "Face" }, { name = "Back" }, { name = "Skin" },
        { name = "Hands", active = false },
    })");
    frame();
    auto& tabs = component<Select_Clothing>("Tabs");
    tabs.guarded([&] { tabs.Select_Accessories(6); });
    EXPECT_THAT(takeLog(), testing::Contains(testing::HasSubstr("error")));
    EXPECT_TRUE(object("Hands").isActive());
    EXPECT_FALSE(object("Hair").isActive());
    EXPECT_FALSE(object("Back").isActive());
}

// A full refresh switches a piece's mark, model and display before its buttons, so a model that a scene left
// unset stops it with the wear button still offered.
TEST_F(WardrobeScene, AnArmorPieceWithoutItsModelStopsBeforeItsButtons) {
    // Stored before the scene loads, because the refresh under test runs without any call from
    // here, by the end of the first frame.
    store().writeInt("_Armor", 1);
    load(R"(return {
        { name = "Totals", { "Status_plus", Status_text = "Hit points", Atmot_text = "Armor points" } },
        { name = "Hit points", { "Label" } }, { name = "Armor points", { "Label" } },
        { name = "Armor", { "Armor_Choice", MarkArmor = "Mark", Armor_Main = "Display", Armor_ON = "Wear",
            Armor_OFF = "Take off" } },
        { name = "Mark", active = false }, { name = "Display", active = false }, { name = "Wear" },
        { name = "Take off", active = false },
    })");
    frame();
    EXPECT_THAT(takeLog(), testing::Contains(testing::HasSubstr("Armor_Choice")));
    EXPECT_TRUE(object("Mark").isActive());
    // Display started inactive and comes after the unset model, so it stays off, whereas the mark
    // before the model was switched on.
    EXPECT_FALSE(object("Display").isActive());
    EXPECT_TRUE(object("Wear").isActive());
    EXPECT_FALSE(object("Take off").isActive());
}

}  // namespace
}  // namespace holdout
