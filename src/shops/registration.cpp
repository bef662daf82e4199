/*
 * Binds the names that scenes use for shop components to the classes that run them. The shops take
 * their names from the family table, while the video buttons are generated from the catalogue, one
 * class per item.
 */
#include "shops/registration.h"

#include "platform/scene/registry.h"
#include "shell/catalogue/families.h"
#include "shell/catalogue/spelling.h"
#include "shops/family_shops.h"
#include "shops/video_button.h"

namespace holdout {
namespace {

// The fold over the comma adds the buttons from left to right, index 0 first. The index is a
// template argument, so each item gets a distinct class, and an item added to the catalogue is
// registered with no edit here.
template <std::size_t... index>
void registerVideoButtons(Registry& registry, std::index_sequence<index...> /*indices*/) {
    (registry.add<RewardButton<index>>(spell(catalogue[index]).videoButton), ...);
}

}  // namespace

void registerShopComponents(Registry& registry) {
    // A family that gains a shop needs a line here, since this list pairs family and class by
    // hand.
    registry.add<Unlockables_Level>(namesOf(Family::Level).shop);
    registry.add<Unlockables_Gun>(namesOf(Family::Weapon).shop);
    registry.add<Hair_Unlockables>(namesOf(Family::Hair).shop);
    registry.add<Clothes_Unlockables>(namesOf(Family::Clothes).shop);
    registry.add<Eyes_Unlockables>(namesOf(Family::Eyes).shop);
    registry.add<Helmet_Unlockables>(namesOf(Family::Helmet).shop);
    registry.add<Armor_Unlockables>(namesOf(Family::Armor).shop);
    registry.add<Accessories1_Unlockables>(namesOf(Family::Accessories1).shop);
    registry.add<Accessories2_Unlockables>(namesOf(Family::Accessories2).shop);
    registry.add<Accessories3_Unlockables>(namesOf(Family::Accessories3).shop);
    registry.add<Accessories4_Unlockables>(namesOf(Family::Accessories4).shop);
    registry.add<Accessories5_Unlockables>(namesOf(Family::Accessories5).shop);
    registry.add<Accessories6_Unlockables>(namesOf(Family::Accessories6).shop);

    registerVideoButtons(registry, std::make_index_sequence<catalogue.size()>());
    registry.add<ButtonTimerScript>("ButtonTimerScript");
}

}  // namespace holdout
