#pragma once

namespace holdout {

class Registry;

/// Makes the advert scripts and the connectivity check available to scenes.
void registerAdvertScripts(Registry& registry);

}  // namespace holdout
