#include "wardrobe/weapon_choice.h"

#include <fmt/core.h>

#include "platform/scene/description.h"
#include "platform/store/store.h"

namespace holdout {
namespace {

constexpr std::string_view choiceKey = "Katana";

constexpr auto weapons = std::to_array<std::string_view>(
    {"Ump", "Sniper", "M4", "Granade", "Katana1", "Katana2", "Basball", "Minigun"});
constexpr auto meleeWeapons = std::to_array<std::string_view>({"Katana1", "Katana2", "Basball"});
/// Where the melee weapons stand among all weapons.
constexpr std::size_t firstMelee = 4;

/// The tab of each weapon; the minigun's says what it shows.
constexpr auto weaponTabs = std::to_array<std::string_view>(
    {"Select_Ump", "Select_Sniper", "Select_M4", "Select_Granade", "Select_Katana1", "Select_Katana2",
     "Select_Basball", "Select_Minigun_Lock"});

}  // namespace

void Global_Weapon::choose(int code) {
    KatanaType = code;
    Store& store = service<Store>();
    store.writeInt(choiceKey, code);
    store.flush();
    playSelectSound();
    Choice_Weapon_Select_Character::instance->Update_Katana();
}

void Global_Weapon::describe(Description<Global_Weapon>& description) {
    description.extends<SelectSoundPlayer>()
        .staticField("KatanaType", KatanaType)
        .handler("Katana_1", [](Global_Weapon& buttons) { buttons.choose(1); })
        .handler("Katana_2", [](Global_Weapon& buttons) { buttons.choose(2); })
        .handler("Basball", [](Global_Weapon& buttons) { buttons.choose(3); });
}

void Choice_Weapon_Select_Character::Update_Katana() {
    KatanaImport = service<Store>().readInt(choiceKey);
    if (KatanaImport < 1 || KatanaImport > static_cast<int>(meleeCount)) return;
    const auto chosen = static_cast<std::size_t>(KatanaImport - 1);
    for (std::size_t melee = 0; melee < meleeCount; ++melee) {
        unchosenLooks[melee]->setActive(false);
        chosenLooks[melee]->setActive(melee == chosen);
    }
    for (std::size_t melee = 0; melee < meleeCount; ++melee) checkMarks[melee]->setActive(melee == chosen);
}

void Choice_Weapon_Select_Character::describe(Description<Choice_Weapon_Select_Character>& description) {
    description.staticField("instance", instance)
        .readOnly("KatanaImport", &Choice_Weapon_Select_Character::KatanaImport)
        .handler("Update_Katana", &Choice_Weapon_Select_Character::Update_Katana);
    for (std::size_t melee = 0; melee < meleeCount; ++melee) {
        const std::string_view stem = meleeWeapons[melee];
        // Scenes know the bat's chosen look by this spelling.
        const std::string chosenName = stem == "Basball" ? "Basball_Unloock" : fmt::format("{}_Unlock", stem);
        description
            .field(fmt::format("{}_Lock", stem),
                   [melee](Choice_Weapon_Select_Character& shown) -> Ref<Object>& {
                       return shown.unchosenLooks[melee];
                   })
            .field(chosenName,
                   [melee](Choice_Weapon_Select_Character& shown) -> Ref<Object>& {
                       return shown.chosenLooks[melee];
                   })
            .field(fmt::format("Check_{}", stem),
                   [melee](Choice_Weapon_Select_Character& shown) -> Ref<Object>& {
                       return shown.checkMarks[melee];
                   });
    }
}

void Select_Weapon::show(std::size_t weapon, std::optional<std::size_t> melee) {
    for (std::size_t each = 0; each < weaponCount; ++each) displays[each]->setActive(each == weapon);
    for (std::size_t each = 0; each < weaponCount; ++each)
        buyPanels[each]->setActive(!melee && each == weapon);
    for (std::size_t each = 0; each < meleeCount; ++each) usePanels[each]->setActive(melee == each);
    playSelectSound();
}

void Select_Weapon::describe(Description<Select_Weapon>& description) {
    description.extends<SelectSoundPlayer>().staticField("instance", instance);
    for (std::size_t weapon = 0; weapon < weaponCount; ++weapon) {
        description
            .field(fmt::format("{}_Lock", weapons[weapon]),
                   [weapon](Select_Weapon& tabs) -> Ref<Object>& { return tabs.displays[weapon]; })
            .field(fmt::format("{}_Buy", weapons[weapon]),
                   [weapon](Select_Weapon& tabs) -> Ref<Object>& { return tabs.buyPanels[weapon]; })
            .handler(weaponTabs[weapon], [weapon](Select_Weapon& tabs) { tabs.show(weapon, std::nullopt); });
    }
    for (std::size_t melee = 0; melee < meleeCount; ++melee) {
        description
            .field(fmt::format("{}_Use", meleeWeapons[melee]),
                   [melee](Select_Weapon& tabs) -> Ref<Object>& { return tabs.usePanels[melee]; })
            .handler(fmt::format("Use_{}", meleeWeapons[melee]),
                     [melee](Select_Weapon& tabs) { tabs.show(firstMelee + melee, melee); });
    }
}

}  // namespace holdout
