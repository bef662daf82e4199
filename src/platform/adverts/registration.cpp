/*
 * Registers the gift button under the name by which scenes refer to it.
 */
#include "platform/adverts/registration.h"

#include "platform/adverts/gift/gift_button.h"
#include "platform/scene/registry.h"

namespace holdout {

void registerAdvertComponents(Registry& registry) {
    registry.add<GiftButton>("GiftButton");
}

}  // namespace holdout
