#pragma once

#include "platform/scene/description.h"
#include "shell/restorers/restorer.h"

namespace holdout {

/// The restorer of a family whose items have a buy panel, a use panel and nothing else.
template <Family family>
class PanelRestorer final : public Restorer {
public:
    PanelRestorer() : Restorer(family) {}

    static void describe(Description<PanelRestorer>& description) {
        describeParts(description.template as<Showcase>(), family, {Part::BuyPanel, Part::UsePanel});
    }
};

using Hair_UnlockObject = PanelRestorer<Family::Hair>;
using Clothes_UnlockObject = PanelRestorer<Family::Clothes>;
using Eyes_UnlockObject = PanelRestorer<Family::Eyes>;
using Helmet_UnlockObject = PanelRestorer<Family::Helmet>;
using Accessories1_UnlocObject = PanelRestorer<Family::Accessories1>;
using Accessories2_UnlocObject = PanelRestorer<Family::Accessories2>;
using Accessories3_UnlocObject = PanelRestorer<Family::Accessories3>;
using Accessories4_UnlocObject = PanelRestorer<Family::Accessories4>;
using Accessories5_UnlocObject = PanelRestorer<Family::Accessories5>;
using Accessories6_UnlocObject = PanelRestorer<Family::Accessories6>;

/// The restorer of the armor pieces, which also have a locked and an owned model.
class Armor_UnlockObject final : public Restorer {
public:
    Armor_UnlockObject() : Restorer(Family::Armor) {}

    static void describe(Description<Armor_UnlockObject>& description) {
        describeParts(description.as<Showcase>(), Family::Armor,
                      {Part::BuyPanel, Part::UsePanel, Part::LockedModel, Part::Model});
    }

private:
    void showOwned(const Exhibit& piece) override {
        piece.swapPanels();
        piece.swapModels();
    }
};

}  // namespace holdout
