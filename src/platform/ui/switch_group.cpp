/*
 * Sets two lists of objects active and inactive in one call, which scenes can bind to as the
 * handler `Apply`.
 */
#include "platform/ui/switch_group.h"

#include "platform/scene/description.h"

namespace holdout {

void SwitchGroup::Apply() {
    for (const Ref<Object>& each : on) each->setActive(true);
    // This runs second, so an object in both lists ends up off.
    for (const Ref<Object>& each : off) each->setActive(false);
}

void SwitchGroup::describe(Description<SwitchGroup>& description) {
    description.field("on", &SwitchGroup::on)
        .field("off", &SwitchGroup::off)
        .handler("Apply", &SwitchGroup::Apply);
}

}  // namespace holdout
