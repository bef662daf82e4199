/*
 * Saves which melee weapon is chosen, switches the objects that show the choice, and works the
 * tabs of the weapons page. A press on a choice button runs choose, which writes the code to the
 * store before it asks for the update, because Update_Katana reads the store and not KatanaType.
 * The describe functions tie scene names to array slots through meleePlaces, so the order of the
 * slots, the catalogue and the saved codes must agree. Slots count from 0 and codes from 1.
 */
#include "wardrobe/weapon_choice.h"

#include "platform/scene/description.h"
#include "platform/store/store.h"
#include "shell/catalogue/spelling.h"

namespace holdout {
namespace {

// Existing saves hold the choice under this key, so another spelling would make Update_Katana miss
// them.
constexpr std::string_view choiceKey = "Katana";

constexpr std::span<const ShopItem> weapons = itemsOf(Family::Weapon);

/// Where each melee weapon stands among all weapons.
constexpr auto meleePlaces = [] {
    std::array<std::size_t, meleeCount> places{};
    std::size_t melee = 0;
    for (std::size_t weapon = 0; weapon < weapons.size(); ++weapon) {
        // The place in meleePlaces is the melee slot and the value is the weapon's index: were
        // weapons 0 and 2 the melee ones, slot 1 would hold 2. The checked access stops the build
        // if the table is too short.
        if (weapons[weapon].oddities.isMelee) places.at(melee++) = weapon;
    }
    return places;
}();

Spelling::WeaponPage pageOf(std::size_t weapon) {
    return spell(weapons[weapon]).weaponPage;
}

}  // namespace

void Global_Weapon::choose(int code) {
    KatanaType = code;
    Store& store = service<Store>();
    store.writeInt(choiceKey, code);
    store.flush();
    playSelectSound();
    // Needs a Choice_Weapon_Select_Character in the scene, which sets instance as it is created.
    Choice_Weapon_Select_Character::instance->Update_Katana();
}

void Global_Weapon::describe(Description<Global_Weapon>& description) {
    description.extends<SelectSoundPlayer>().staticField("KatanaType", KatanaType);
    for (std::size_t melee = 0; melee < meleeCount; ++melee) {
        // Captured by value below, since the handler runs long after this loop has ended.
        const int code = static_cast<int>(melee) + 1;
        description.handler(pageOf(meleePlaces[melee]).meleeChoice,
                            [code](Global_Weapon& buttons) { buttons.choose(code); });
    }
}

void Choice_Weapon_Select_Character::Update_Katana() {
    KatanaImport = service<Store>().readInt(choiceKey);
    // A code outside 1 to meleeCount leaves the objects as they are. The check must come before
    // the cast, as a code of 0 would become a huge index.
    if (KatanaImport < 1 || KatanaImport > static_cast<int>(meleeCount)) return;
    const auto chosen = static_cast<std::size_t>(KatanaImport - 1);
    for (std::size_t melee = 0; melee < meleeCount; ++melee) {
        // With code 2, chosen is 1: slot 1 shows its chosen look and the other slots show neither
        // look.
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
        const Spelling::WeaponPage page = pageOf(meleePlaces[melee]);
        description
            .field(page.display,
                   [melee](Choice_Weapon_Select_Character& shown) -> Ref<Object>& {
                       return shown.unchosenLooks[melee];
                   })
            .field(page.chosenLook,
                   [melee](Choice_Weapon_Select_Character& shown) -> Ref<Object>& {
                       return shown.chosenLooks[melee];
                   })
            .field(page.checkMark, [melee](Choice_Weapon_Select_Character& shown) -> Ref<Object>& {
                return shown.checkMarks[melee];
            });
    }
}

void Select_Weapon::show(std::size_t weapon, std::optional<std::size_t> melee) {
    for (std::size_t each = 0; each < weaponCount; ++each) displays[each]->setActive(each == weapon);
    for (std::size_t each = 0; each < weaponCount; ++each)
        buyPanels[each]->setActive(!melee && each == weapon);
    // An empty optional equals no index, so a plain tab hides every use panel, while a melee tab
    // shows its own.
    for (std::size_t each = 0; each < meleeCount; ++each) usePanels[each]->setActive(melee == each);
    playSelectSound();
}

void Select_Weapon::describe(Description<Select_Weapon>& description) {
    description.extends<SelectSoundPlayer>().staticField("instance", instance);
    for (std::size_t weapon = 0; weapon < weaponCount; ++weapon) {
        const Spelling names = spell(weapons[weapon]);
        description
            .field(names.weaponPage.display,
                   [weapon](Select_Weapon& tabs) -> Ref<Object>& { return tabs.displays[weapon]; })
            .field(names.buyPanel,
                   [weapon](Select_Weapon& tabs) -> Ref<Object>& { return tabs.buyPanels[weapon]; })
            .handler(names.weaponPage.tab,
                     [weapon](Select_Weapon& tabs) { tabs.show(weapon, std::nullopt); });
    }
    for (std::size_t melee = 0; melee < meleeCount; ++melee) {
        // A melee weapon needs both numbers: its weapon index picks the display, its melee slot
        // the use panel.
        const std::size_t weapon = meleePlaces[melee];
        const Spelling names = spell(weapons[weapon]);
        description
            .field(names.usePanel,
                   [melee](Select_Weapon& tabs) -> Ref<Object>& { return tabs.usePanels[melee]; })
            .handler(names.weaponPage.carryTab,
                     [weapon, melee](Select_Weapon& tabs) { tabs.show(weapon, melee); });
    }
}

}  // namespace holdout
