/*
 * Describes `shown`, the event that is raised when the component is enabled.
 */
#include "platform/ui/when_shown.h"

#include "platform/scene/description.h"

namespace holdout {

void WhenShown::describe(Description<WhenShown>& description) {
    description.field("shown", &WhenShown::shown);
}

}  // namespace holdout
