/*
 * Compares hand-written lists of class, field and handler names with what the running game's
 * registry describes. Small helpers expand numbered and two-tone runs into full names, builder
 * functions put them together into lists for one area each, and the fixture looks every listed
 * class up and checks that its names are there. The lists are joined by a local plus operator, so
 * most entries read as a few literal names followed by runs.
 */
#include <gmock/gmock.h>

#include "support/game_test.h"

namespace holdout {
namespace {

// Every class of the wardrobe and of the hand-off to a level, with its public fields (statics among them) and
// handlers, written out so that a spelling that slips cannot hide. A numbered run is a format and a range.
using Names = std::vector<std::string>;

// Both ends are included, so run("Helmet_{}", 0, 4) gives five names, Helmet_0 to Helmet_4. A last
// number below the first gives none.
Names run(std::string_view format, int first, int last) {
    Names names;
    // The format arrives as an argument and cannot be checked while compiling, so fmt wants it
    // wrapped in runtime. A malformed format throws when the test runs.
    for (int n = first; n <= last; ++n) names.push_back(fmt::format(fmt::runtime(format), n));
    return names;
}

/// Both skin tones of each item, W before B: "Clothes{}_{}" gives Clothes1_W, Clothes1_B, ...
Names toned(std::string_view format, int first, int last) {
    // The format needs room for the number first and the tone second. A range of 1 to 13 gives 26
    // names.
    Names names;
    for (int n = first; n <= last; ++n) {
        for (const char* tone : {"W", "B"}) names.push_back(fmt::format(fmt::runtime(format), n, tone));
    }
    return names;
}

// The left list is taken by value, so a named list used there is copied and stays as it was. A
// bare braced list cannot stand beside a plus, which is why literal names are written as
// Names{...} in the sums.
Names operator+(Names names, const Names& more) {
    names.insert(names.end(), more.begin(), more.end());
    return names;
}

// The names that one class must offer. An empty list of handlers demands nothing, as with the
// in-game classes, whose fields alone are checked.
struct ClassNames {
    std::string name;
    Names fields;
    Names handlers;
};

// Two field names that many of the lists below end with.
const Names sound{"SelectSound", "audioSource"};

// The slot's name is built into two of the fields: "Hair" gives Hair_Model and selectHair, while
// the other names are the same for each slot.
Names carouselFields(const std::string& slot) {
    return Names{"instance", slot + "_Model", "SystemBuy", "select" + slot, "selectSystemBuy"} + sound;
}

Names carouselHandlers(const std::string& slot) {
    return {"Next" + slot, "Previous" + slot, "Start_Selects_" + slot};
}

// The spellings are the data under test, so HelmetTrype, KeePads and Basball must stay as they are
// unless the described classes change with them. The zero in "Hair0{}" is literal text and not
// padding: the run ends in Hair016, not Hair16.
std::vector<ClassNames> slotClasses() {
    return {
        {"Helmet_Choice",
         Names{"instance", "HelmetNum"} + run("MarkHelmet{}", 0, 4) + run("Helmet0{}", 1, 4) +
             run("Helmet_Main_{}", 1, 4),
         {"Update_Helmet", "StartSelectHelmet"}},
        {"Helmet_Global", Names{"HelmetTrype"} + sound, run("Helmet_{}", 0, 4)},
        {"_SelectionOption_Helmet", carouselFields("Helmet"), carouselHandlers("Helmet")},
        {"Helmet_Choice_InGame", Names{"HelmetNum"} + run("Helmet0{}", 1, 4), {}},
        {"Hair_Choice",
         Names{"instance", "Hair"} + run("MarkHair{}", 1, 16) + run("Hair0{}", 1, 16) +
             run("Hair_Buy_{}", 1, 16),
         {"Update_Hair", "StartSelectHair"}},
        {"Hair_Global", Names{"HairTrype"} + sound, run("Hair_{}", 1, 16)},
        {"_SelectionOption_Hair", carouselFields("Hair"), carouselHandlers("Hair")},
        {"Hair_Choice_InGame", Names{"Hair"} + run("Hair0{}", 1, 16), {}},
        {"Eyes_Choice",
         Names{"instance", "EyesNum"} + run("MarkEyes0{}", 1, 7) + run("Eyes0{}", 1, 7) +
             run("Eyes_Buy_{}", 1, 7),
         {"Update_Eyes", "StartSelectEyes"}},
        {"Eyes_Global", sound, run("Eyes{}", 1, 7)},
        {"_SelectionOption_Eyes", carouselFields("Eyes"), carouselHandlers("Eyes")},
        {"Eyes_Choice_Player", Names{"EyesNum"} + run("Eyes0{}", 1, 7), {}},
        {"Armor_Choice",
         {"instance", "MarkArmor", "MarkGlove", "MarkKeePads", "Armor_Model", "Glove_Model", "KeePads_Model",
          "Armor_Main", "Glove_Main", "KeePads_Main", "Armor_ON", "Armor_OFF", "Glove_ON", "Glove_OFF",
          "KeePads_ON", "KeePads_OFF", "ArmorNum", "GloveNum", "KeePadsNum"},
         {"Update_Armor", "Update_Armorbody", "Update_Glove", "Update_KeePads", "StartSelectArmor"}},
        {"Armor_Global",
         Names{"ArmorType", "GloveType", "KeePadsType"} + sound,
         {"ArmorOn", "ArmorOff", "GloveOn", "GloveOff", "KeePadsOn", "KeePadsOff"}},
        {"_SelectionOption_Armor", carouselFields("Armor"), carouselHandlers("Armor")},
        {"Armor_Choice_InGame",
         {"Armor_Model", "Glove_Model", "KeePads_Model", "ArmorNum", "GloveNum", "KeePadsNum"},
         {}},
    };
}

std::vector<ClassNames> accessoryClasses() {
    std::vector<ClassNames> classes;
    // The highest item number in each slot, with slot 1 first. Slot 5 is built separately below,
    // but its entry has to stay so that slot - 1 still finds the one for slot 6.
    const auto itemsOf = std::to_array({2, 4, 1, 2, 2, 1});
    for (int slot = 1; slot <= 6; ++slot) {
        if (slot == 5) continue;
        const std::string prefix = fmt::format("Accessories{}", slot);
        const int items = itemsOf.at(static_cast<std::size_t>(slot - 1));
        // The classes of slot 2 name this field Accessories1Num, just as slot 1 does; the other
        // slots use their own number.
        const std::string reading = fmt::format("Accessories{}Num", slot == 2 ? 1 : slot);
        // Items count from 0, so slot 1 with a highest item of 2 gives Accessories1_0,
        // Accessories1_1 and Accessories1_2. The same names serve as fields and, in the _Global
        // class, as handlers.
        const Names objects = run(prefix + "_{}", 0, items);
        classes.push_back({prefix + "_Choice",
                           Names{"instance", reading} + run("Mark" + prefix + "_{}", 0, items) + objects +
                               run(prefix + "_{}_Main", 0, items),
                           {"Update_" + prefix, "StartSelect" + prefix}});
        classes.push_back({prefix + "_Global", Names{prefix + "Trype"} + sound, objects});
        classes.push_back({"_SelectionOption_" + prefix, carouselFields(prefix), carouselHandlers(prefix)});
        classes.push_back({prefix + "_Choice_InGame", Names{reading} + objects, {}});
    }
    // Slot 5 does not fit the loop because items 1 and 2 come in two skin tones while item 0 has
    // one form. That makes five names: Accessories5_0, then Accessories5_1_W to Accessories5_2_B.
    const Names tonedObjects = Names{"Accessories5_0"} + toned("Accessories5_{}_{}", 1, 2);
    classes.push_back(
        {"Accessories5_Choice",
         Names{"instance", "Accessories5Num", "Access5_1_SkinW", "Access5_1_SkinB", "Access5_2_SkinW",
               "Access5_2_SkinB", "Accessories5_1_MainModel", "Accessories5_2_MainModel"} +
             run("MarkAccessories5_{}", 0, 2) + tonedObjects + run("Accessories5_{}_Main", 0, 2),
         {"Update_Accessories5", "StartSelectAccessories5"}});
    classes.push_back({"Accessories5_Global", Names{"Accessories5Trype"} + sound, tonedObjects});
    // The usual carousel fields apply here too, with two more for the main model.
    classes.push_back(
        {"_SelectionOption_Accessories5",
         carouselFields("Accessories5") + Names{"Accessories5_Model_Main", "selectMainAccessories5"},
         carouselHandlers("Accessories5")});
    classes.push_back({"Accessories5_Choice_InGame", Names{"Accessories5Num"} + tonedObjects, {}});
    classes.push_back({"Select_Access5_Skin",
                       toned("Access5_{}_{}", 1, 2) + toned("USE_Access5_{}_{}", 1, 2) + sound,
                       toned("Access5_{}_Skin_{}", 1, 2)});
    return classes;
}

std::vector<ClassNames> outfitClasses() {
    // Here the number is padded to two digits and the tone follows directly, as in Clothes01W. The
    // handlers and skin fields below use Clothes1_W instead, so the two formats cannot be swapped.
    const Names models = toned("Clothes{:02}{}", 1, 13);
    // Fifteen names of one kind and then seven of the other, kept together because both classes
    // that list them need the whole set.
    const Names variants = run("Underware{:02}", 1, 15) + run("Pajama{:02}", 1, 7);
    return {
        {"Clothes_Choice",
         Names{"instance", "Face_W", "Face_B", "ClothesNum", "UnderwareNum", "PajamaNum"} +
             run("MarkClothes{}", 1, 13) + toned("MarkClortes{}_Skin{}", 1, 13) +
             run("Clothes_Main_{}", 1, 13) + models + variants + run("Mark_Underware_{}", 1, 15) +
             run("Mark_Pajama_{}", 1, 7) + run("Clothes_Menu{}", 1, 13),
         {"ClothesUpdate", "PajamaUpdate", "UnderwareUpdate", "StartSelectClothes"}},
        {"Clothes_Global", Names{"ClothesTrype", "PajamaTrype", "UnderwareTrype"} + sound,
         toned("Clothes{}_{}", 1, 13) + run("Pajama_{}", 1, 7) + run("Underware_{}", 1, 15)},
        {"Select_Skin",
         Names{"Face_W", "Face_B", "USE_Clothes1_W", "USE_Clothes1_B"} + toned("Clothes{}_{}", 1, 13) + sound,
         toned("Clothes{}_Skin_{}", 1, 13)},
        {"_SelectionOption_Clothes",
         Names{"instance", "Face", "Clothes_Main_Model", "Clothes_Model_Start", "SystemBuy", "selectFace",
               "selectMain", "selectClothes", "selectSystemBuy"} +
             sound,
         {"NextClothes", "PreviousClothes", "Start_Selects_Clothes"}},
        {"Character_Choice", {"player_01", "player_02", "ClothesNum"}, {}},
        {"Clothes_Choice_InGame", Names{"ClothesNum"} + models, {}},
        {"Clothes_Choice_InGame_1",
         Names{"Face_W", "Face_B", "ClothesNum"} + toned("Clothes{:02}{}", 1, 11),
         {}},
        {"Clothes_Choice_InGame_2",
         Names{"Face_W", "Face_B", "Main_Pajama", "Main_Underware", "ClothesNum", "UnderwareNum",
               "PajamaNum"} +
             toned("Clothes{:02}{}", 12, 13) + variants,
         {"PajamaUpdate", "UnderwareUpdate"}},
        {"Select_Clothing",
         Names{"Hair_Menu", "Eyes_Menu", "Cloting_Menu", "Helmet_Menu", "Armor_Menu"} +
             run("Accessories{}_Menu", 1, 6) + sound,
         Names{"Select_Hair", "Select_Eyes", "Select_Cloting", "Select_Helmet", "Select_Armor"} +
             run("Select_Accessories{}", 1, 6)},
    };
}

// The dots are part of the class name that is looked up, so each name is written out in full.
std::vector<ClassNames> handOffClasses() {
    return {
        {"Zavtor.WeaponSystem.Choice_Weapon",
         {"Ump", "Sniper", "M4", "Granade", "Katana1", "Katana2", "Basball", "Minigun", "PistolaImport",
          "UmpImport", "SniperImport", "M4Import", "GranadeImport", "KatanaImport", "MinigunImport"},
         {}},
        {"Zavtor.Choice_Level", {"Character", "LevelImport"}, {}},
        {"Zavtor.HP_ADD", {"Character", "amountHP"}, {}},
    };
}

std::vector<ClassNames> weaponPageClasses() {
    const Names weapons{"Ump", "Sniper", "M4", "Granade", "Katana1", "Katana2", "Basball", "Minigun"};
    Names tabFields{"instance"};
    // Each weapon adds a pair, such as Ump_Lock and Ump_Buy, so the eight weapons bring the list
    // to 17 names with instance in front.
    for (const std::string& weapon : weapons)
        tabFields = tabFields + Names{weapon + "_Lock", weapon + "_Buy"};
    return {
        {"Global_Weapon", Names{"KatanaType"} + sound, {"Katana_1", "Katana_2", "Basball"}},
        {"Choice_Weapon_Select_Character",
         {"instance", "KatanaImport", "Katana1_Lock", "Katana1_Unlock", "Check_Katana1", "Katana2_Lock",
          "Katana2_Unlock", "Check_Katana2", "Basball_Lock", "Basball_Unloock", "Check_Basball"},
         {"Update_Katana"}},
        {"Select_Weapon",
         tabFields + Names{"Katana1_Use", "Katana2_Use", "Basball_Use"} + sound,
         {"Select_Ump", "Select_Sniper", "Select_M4", "Select_Granade", "Select_Katana1", "Select_Katana2",
          "Select_Basball", "Select_Minigun_Lock", "Use_Katana1", "Use_Katana2", "Use_Basball"}},
    };
}

class WardrobeNames : public GameTest {
protected:
    // A template, so that one body serves both the fields and the handlers of a class. It needs
    // only elements that unpack into a name and a second part, which is ignored.
    template <class Members>
    static Names namesIn(const Members& members) {
        Names names;
        for (const auto& [name, member] : members) names.push_back(name);
        return names;
    }

    // Expectations do not stop the loop, so one run reports the mismatches of all the classes in
    // the list, each labelled with its class name.
    void expectDescribed(const std::vector<ClassNames>& classes) const {
        for (const ClassNames& each : classes) {
            const auto& info = game().registry().named(each.name);
            // A superset is enough: a class may describe more than is listed, and order does not
            // matter, but a listed name that is absent or spelt differently fails.
            EXPECT_THAT(namesIn(info.fields), testing::IsSupersetOf(each.fields)) << each.name;
            EXPECT_THAT(namesIn(info.handlers), testing::IsSupersetOf(each.handlers)) << each.name;
        }
    }
};

TEST_F(WardrobeNames, EverySlotClassHasItsFieldsAndHandlers) {
    expectDescribed(slotClasses());
}

TEST_F(WardrobeNames, EveryAccessoryClassHasItsFieldsAndHandlers) {
    expectDescribed(accessoryClasses());
}

TEST_F(WardrobeNames, EveryOutfitClassAndTheTabsHaveTheirFieldsAndHandlers) {
    expectDescribed(outfitClasses());
}

TEST_F(WardrobeNames, TheWeaponsPageClassesHaveTheirFieldsAndHandlers) {
    expectDescribed(weaponPageClasses());
}

TEST_F(WardrobeNames, TheHandOffToALevelKeepsItsDottedNames) {
    expectDescribed(handOffClasses());
}

}  // namespace
}  // namespace holdout
