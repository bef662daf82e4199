#include "shell/registration.h"

#include "platform/scene/registry.h"
#include "shell/adverts/registration.h"
#include "shell/flow/scene_flow.h"
#include "shell/missions/registration.h"
#include "shell/restorers/level_restorer.h"
#include "shell/restorers/weapon_restorer.h"
#include "shell/restorers/worn_restorers.h"
#include "shell/status/character_status.h"
#include "shell/wallet/registration.h"

namespace holdout {

void registerShellComponents(Registry& registry) {
    registerWalletComponents(registry);
    registerAdvertScripts(registry);
    registerMissionComponents(registry);

    registry.add<LinkScene>("LinkScene");
    registry.add<LoadingNextScene>("LoadingNextScene");
    registry.add<Loading_Random>("Loading_Random");
    registry.add<Status_plus>("Status_plus");

    registry.add<UnlockObject_Level>("UnlockObject_Level");
    registry.add<UnlockObject_Gun>("UnlockObject_Gun");
    registry.add<Hair_UnlockObject>("Hair_UnlockObject");
    registry.add<Clothes_UnlockObject>("Clothes_UnlockObject");
    registry.add<Eyes_UnlockObject>("Eyes_UnlockObject");
    registry.add<Helmet_UnlockObject>("Helmet_UnlockObject");
    registry.add<Armor_UnlockObject>("Armor_UnlockObject");
    registry.add<Accessories1_UnlocObject>("Accessories1_UnlocObject");
    registry.add<Accessories2_UnlocObject>("Accessories2_UnlocObject");
    registry.add<Accessories3_UnlocObject>("Accessories3_UnlocObject");
    registry.add<Accessories4_UnlocObject>("Accessories4_UnlocObject");
    registry.add<Accessories5_UnlocObject>("Accessories5_UnlocObject");
    registry.add<Accessories6_UnlocObject>("Accessories6_UnlocObject");
}

}  // namespace holdout
