#include "shops/registration.h"

#include "platform/scene/registry.h"
#include "shell/catalogue/spelling.h"
#include "shops/family_shops.h"
#include "shops/video_button.h"

namespace holdout {
namespace {

template <std::size_t... index>
void registerVideoButtons(Registry& registry, std::index_sequence<index...> /*indices*/) {
    (registry.add<RewardButton<index>>(spell(catalogue[index]).videoButton), ...);
}

}  // namespace

void registerShopComponents(Registry& registry) {
    registry.add<Unlockables_Level>("Unlockables_Level");
    registry.add<Unlockables_Gun>("Unlockables_Gun");
    registry.add<Hair_Unlockables>("Hair_Unlockables");
    registry.add<Clothes_Unlockables>("Clothes_Unlockables");
    registry.add<Eyes_Unlockables>("Eyes_Unlockables");
    registry.add<Helmet_Unlockables>("Helmet_Unlockables");
    registry.add<Armor_Unlockables>("Armor_Unlockables");
    registry.add<Accessories1_Unlockables>("Accessories1_Unlockables");
    registry.add<Accessories2_Unlockables>("Accessories2_Unlockables");
    registry.add<Accessories3_Unlockables>("Accessories3_Unlockables");
    registry.add<Accessories4_Unlockables>("Accessories4_Unlockables");
    registry.add<Accessories5_Unlockables>("Accessories5_Unlockables");
    registry.add<Accessories6_Unlockables>("Accessories6_Unlockables");

    registerVideoButtons(registry, std::make_index_sequence<catalogue.size()>());
    registry.add<ButtonTimerScript>("ButtonTimerScript");
}

}  // namespace holdout
