#pragma once

namespace holdout {

class Registry;

/// Makes the missions, their timers and panels, and the level utilities available to scenes.
void registerMissionComponents(Registry& registry);

}  // namespace holdout
