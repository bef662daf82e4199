#include "shell/registration.h"

#include "platform/scene/registry.h"
#include "shell/adverts/registration.h"
#include "shell/flow/scene_flow.h"
#include "shell/wallet/registration.h"

namespace holdout {

void registerShellComponents(Registry& registry) {
    registerWalletComponents(registry);
    registerAdvertScripts(registry);

    registry.add<LinkScene>("LinkScene");
    registry.add<LoadingNextScene>("LoadingNextScene");
    registry.add<Loading_Random>("Loading_Random");
}

}  // namespace holdout
