#pragma once

namespace holdout {

class Registry;

/// Destruction, aiming, the display's combat pieces, the dash and the body's extras.
void registerCombatComponents(Registry& registry);

}  // namespace holdout
