/*
 * Converts the items into nested data tables that scenes can read. `itemTable` first makes a table
 * for each family, then adds each item's row both to the whole list and to its family, and last
 * hangs the families on the result by name and as a list. Family tables are found by the value of
 * `Family`, which works because `familyNames` follows that order.
 */
#include "shell/catalogue/item_table.h"

#include "shell/catalogue/families.h"
#include "shell/catalogue/spelling.h"

namespace holdout {
namespace {

using Row = std::shared_ptr<DataTable>;

std::string text(std::string_view view) {
    return std::string(view);
}

/// `place` counts from 1 within the family.
Row itemRow(const ShopItem& item, std::int64_t place) {
    const Spelling names = spell(item);
    const FamilyNames& family = namesOf(item.family);
    auto row = std::make_shared<DataTable>();
    // Names that an item does not have are set as empty texts rather than left out.
    row->set("stem", text(item.stem))
        .set("ladder", std::int64_t{item.ladderLength})
        .set("threshold", std::int64_t{item.videoThreshold()})
        .set("family", text(family.name))
        .set("place", place)
        .set("shop", text(family.shop))
        .set("counter", names.counter)
        .set("counterCopy", names.counterCopy)
        .set("option", names.optionPrefix)
        .set("button", names.videoButton)
        .set("confirms", !item.oddities.skipsConfirmation)
        .set("handed", item.isHandedItsVideoButton())
        .set("melee", item.oddities.isMelee)
        .set("shopCopy", names.shopCopy)
        .set("unlock", names.coinUnlockPrefix)
        .set("videoUnlock", names.videoUnlock)
        .set("buy", names.buyPanel)
        .set("use", names.usePanel)
        .set("model", names.model)
        .set("lockedModel", names.lockedModel)
        .set("lockOverlay", names.lockOverlay)
        .set("tab", names.weaponPage.tab)
        .set("display", names.weaponPage.display)
        .set("carryTab", names.weaponPage.carryTab)
        .set("chosenLook", names.weaponPage.chosenLook)
        .set("checkMark", names.weaponPage.checkMark)
        .set("meleeChoice", names.weaponPage.meleeChoice);
    return row;
}

Row familyRow(const FamilyNames& names) {
    auto row = std::make_shared<DataTable>();
    row->set("name", text(names.name)).set("shop", text(names.shop)).set("restorer", text(names.restorer));
    return row;
}

}  // namespace

std::shared_ptr<const DataTable> itemTable(std::span<const ShopItem> items) {
    auto table = std::make_shared<DataTable>();
    std::vector<Row> families;
    for (const FamilyNames& names : familyNames) families.push_back(familyRow(names));
    // One counter for each family, so that places are right even if the given items mix their
    // families.
    std::vector<std::int64_t> counts(familyNames.size(), 0);

    for (const ShopItem& item : items) {
        const auto family = static_cast<std::size_t>(item.family);
        // Incrementing before use makes the first place 1. "Ump" is the eleventh row of the whole
        // catalogue but has place 1 among the weapons.
        const Row row = itemRow(item, ++counts[family]);
        // The family and the whole list receive the same row, not two built separately.
        families[family]->add(row);
        table->add(row);
    }
    auto list = std::make_shared<DataTable>();
    // Goes over every family, so one without items still appears, with its names and no rows.
    for (std::size_t family = 0; family < families.size(); ++family) {
        table->set(text(familyNames[family].name), families[family]);
        list->add(families[family]);
    }
    // This key stands beside the family names in the same table, so no family may be called
    // "families".
    table->set("families", list);
    return table;
}

}  // namespace holdout
