#pragma once

namespace holdout {

class Registry;

/// Registers every component class of the platform layer and the game.
void registerAllComponents(Registry& registry);

}  // namespace holdout
