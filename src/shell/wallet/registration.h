#pragma once

namespace holdout {

class Registry;

/// Makes the wallet and the coin rewards available to scenes.
void registerWalletComponents(Registry& registry);

}  // namespace holdout
