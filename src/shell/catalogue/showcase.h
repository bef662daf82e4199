#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "shell/catalogue/shop_item.h"

namespace holdout {

/// The base of shops and restorers: it holds the objects that show each item of a family as for sale or
/// owned.
class Showcase : public Component {
public:
    /// Which objects an item has. `Spelling` gives each its field name.
    enum class Part : std::uint8_t { BuyPanel, UsePanel, Model, LockedModel, LockOverlay };

    /// One item and its objects. A family leaves those it has no use for unset.
    struct Exhibit {
        const ShopItem& item;
        Ref<Object> buyPanel = {};
        Ref<Object> usePanel = {};
        Ref<Object> model = {};
        Ref<Object> lockedModel = {};
        Ref<Object> lockOverlay = {};

        /// The buy panel gives way to the use panel.
        void swapPanels() const;
        /// The locked model gives way to the model.
        void swapModels() const;
    };

    /// In the order of the catalogue.
    std::vector<Exhibit> exhibits;

protected:
    explicit Showcase(Family family);

    /// Where an item of this family stands among the exhibits.
    std::size_t placeOf(const ShopItem& item) const {
        return static_cast<std::size_t>(&item - &exhibits.front().item);
    }

    /// Gives every item of the family a field for each of these parts.
    static void describeParts(Description<Showcase> description, Family family,
                              std::initializer_list<Part> parts);
};

}  // namespace holdout
