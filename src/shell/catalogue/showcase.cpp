/*
 * Builds one exhibit for each item of a family and exposes its objects as named fields. The
 * constructor and `describeParts` both walk `itemsOf`, so a place means the same item in both,
 * provided that they are given the same family. `partFields` links a part to its name in
 * `Spelling` and its object in `Exhibit`.
 */
#include "shell/catalogue/showcase.h"

#include "platform/scene/description.h"
#include "shell/catalogue/catalogue.h"
#include "shell/catalogue/spelling.h"

namespace holdout {
namespace {

// Two member pointers, so that a single loop can serve every part.
struct PartField {
    std::string Spelling::*name;
    Ref<Object> Showcase::Exhibit::*object;
};

/// In the order of `Showcase::Part`.
constexpr auto partFields = std::to_array<PartField>({
    {&Spelling::buyPanel, &Showcase::Exhibit::buyPanel},
    {&Spelling::usePanel, &Showcase::Exhibit::usePanel},
    {&Spelling::model, &Showcase::Exhibit::model},
    {&Spelling::lockedModel, &Showcase::Exhibit::lockedModel},
    {&Spelling::lockOverlay, &Showcase::Exhibit::lockOverlay},
});

}  // namespace

void Showcase::Exhibit::swapPanels() const {
    buyPanel->setActive(false);
    usePanel->setActive(true);
}

void Showcase::Exhibit::swapModels() const {
    lockedModel->setActive(false);
    model->setActive(true);
}

Showcase::Showcase(Family family) {
    // Each exhibit refers to the catalogue's own entry, which outlives it; `placeOf` relies on
    // these addresses.
    for (const ShopItem& item : itemsOf(family)) exhibits.push_back({item});
}

void Showcase::describeParts(Description<Showcase> description, Family family,
                             std::initializer_list<Part> parts) {
    const std::span<const ShopItem> items = itemsOf(family);
    for (std::size_t place = 0; place < items.size(); ++place) {
        const Spelling names = spell(items[place]);
        for (const Part part : parts) {
            const PartField field = partFields.at(static_cast<std::size_t>(part));
            // An empty name means that the item has no such object, so no field is declared.
            if ((names.*field.name).empty()) continue;
            // `place` and `field` are captured by value because the loop has moved on by the time
            // the accessor is used. The accessor looks the exhibit up in whichever showcase it is
            // given.
            description.field(names.*field.name, [place, field](Showcase& showcase) -> Ref<Object>& {
                return showcase.exhibits[place].*field.object;
            });
        }
    }
}

}  // namespace holdout
