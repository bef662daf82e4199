/*
 * Empties the bar each time it is enabled, then adds to the fill at every update by the frame's
 * time and `seconds`.
 */
#include "platform/ui/timed_fill.h"

#include "platform/scene/description.h"

namespace holdout {

void TimedFill::onEnable() {
    Image::onEnable();
    setFill(0);
}

void TimedFill::onUpdate() {
    setFill(fill() + fraction(time().delta(), seconds));
}

void TimedFill::describe(Description<TimedFill>& description) {
    description.extends<Image>().field("seconds", &TimedFill::seconds);
}

}  // namespace holdout
