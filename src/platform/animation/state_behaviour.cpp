/*
 * Describes the one field that ties a behaviour to its state.
 */
#include "platform/animation/state_behaviour.h"

#include "platform/scene/description.h"

namespace holdout {

void StateBehaviour::describe(Description<StateBehaviour>& description) {
    description.field("state", &StateBehaviour::state);
}

}  // namespace holdout
