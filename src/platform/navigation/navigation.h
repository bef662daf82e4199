#pragma once

#include "platform/navigation/walkable_area.h"
#include "platform/scene/scene.h"

namespace holdout {

/// Where the agents of a scene can go: `system<Navigation>()`. A `NavigationMesh` fills each area.
class Navigation : public System {
public:
    explicit Navigation(Scene& /*scene*/) {}

    WalkableArea characters;
    WalkableArea vehicles;
};

}  // namespace holdout
