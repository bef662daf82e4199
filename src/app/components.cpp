/*
 * Fills one registry with the component classes by passing it to the registration function of each
 * area in turn, the platform's areas first and then the game's. `Game` does this in its
 * constructor, before it resets the registry's statics and before it loads a scene.
 */
#include "app/components.h"

#include "counters/registration.h"
#include "gameplay/registration.h"
#include "platform/adverts/registration.h"
#include "platform/animation/registration.h"
#include "platform/audio/registration.h"
#include "platform/input/registration.h"
#include "platform/navigation/registration.h"
#include "platform/physics/registration.h"
#include "platform/render/registration.h"
#include "platform/shooter/registration.h"
#include "platform/ui/registration.h"
#include "shell/registration.h"
#include "shops/registration.h"
#include "wardrobe/registration.h"

namespace holdout {

// A new area needs its header included above and its call added here, or its components stay
// unknown to the registry.
void registerAllComponents(Registry& registry) {
    registerInputComponents(registry);
    registerAudioComponents(registry);
    registerRenderComponents(registry);
    registerPhysicsComponents(registry);
    registerNavigationComponents(registry);
    registerAnimationComponents(registry);
    registerUiComponents(registry);
    registerAdvertComponents(registry);
    registerShooterComponents(registry);
    registerGameplayComponents(registry);
    registerShellComponents(registry);
    registerWardrobeComponents(registry);
    registerCounterComponents(registry);
    registerShopComponents(registry);
}

}  // namespace holdout
