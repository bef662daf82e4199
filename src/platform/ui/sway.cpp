/*
 * Moves a widget along a sine on each axis, setting its placement afresh from the stored `rest_`
 * at every update so that offsets never add up.
 */
#include "platform/ui/sway.h"

#include <cmath>
#include <numbers>

#include "platform/scene/description.h"

namespace holdout {

void Sway::onUpdate() {
    const auto swing = [now = time().now()](float seconds) {
        // With a reach of 10 and a period of 4 seconds the offset is 10 at 1 s, 0 at 2 s and -10
        // at 3 s. A period of 0 or less keeps that axis still and avoids dividing by zero.
        return seconds > 0 ? static_cast<float>(std::sin(2 * std::numbers::pi * now / seconds)) : 0;
    };
    Placement swung = rest_;
    swung.x += reach.x * swing(period.x);
    swung.y += reach.y * swing(period.y);
    setPlacement(swung);
}

void Sway::describe(Description<Sway>& description) {
    description.extends<Widget>().field("reach", &Sway::reach).field("period", &Sway::period);
}

}  // namespace holdout
