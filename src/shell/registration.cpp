/*
 * Registers the shell's components in one call. It first hands the registry to the wallet, advert
 * and mission groups, then adds the scene flow and status components under literal names. The
 * restorers come last, under names looked up in the catalogue by item family.
 */
#include "shell/registration.h"

#include "platform/scene/registry.h"
#include "shell/adverts/registration.h"
#include "shell/catalogue/families.h"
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
    // This also covers the level utilities, such as Destroy_Timer, so they are not added again
    // below.
    registerMissionComponents(registry);

    registry.add<LinkScene>("LinkScene");
    registry.add<LoadingNextScene>("LoadingNextScene");
    registry.add<Loading_Random>("Loading_Random");
    registry.add<Status_plus>("Status_plus");

    // The name comes from the family's catalogue entry, so a change there reaches the registry
    // without an edit here. The class and the family on each line must match, or a restorer would
    // be registered under another family's name.
    registry.add<UnlockObject_Level>(namesOf(Family::Level).restorer);
    registry.add<UnlockObject_Gun>(namesOf(Family::Weapon).restorer);
    registry.add<Hair_UnlockObject>(namesOf(Family::Hair).restorer);
    registry.add<Clothes_UnlockObject>(namesOf(Family::Clothes).restorer);
    registry.add<Eyes_UnlockObject>(namesOf(Family::Eyes).restorer);
    registry.add<Helmet_UnlockObject>(namesOf(Family::Helmet).restorer);
    registry.add<Armor_UnlockObject>(namesOf(Family::Armor).restorer);
    registry.add<Accessories1_UnlocObject>(namesOf(Family::Accessories1).restorer);
    registry.add<Accessories2_UnlocObject>(namesOf(Family::Accessories2).restorer);
    registry.add<Accessories3_UnlocObject>(namesOf(Family::Accessories3).restorer);
    registry.add<Accessories4_UnlocObject>(namesOf(Family::Accessories4).restorer);
    registry.add<Accessories5_UnlocObject>(namesOf(Family::Accessories5).restorer);
    registry.add<Accessories6_UnlocObject>(namesOf(Family::Accessories6).restorer);
}

}  // namespace holdout
