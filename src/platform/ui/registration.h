#pragma once

namespace holdout {

class Registry;

/// Makes the components of this folder available to scenes.
void registerUiComponents(Registry& registry);

}  // namespace holdout
