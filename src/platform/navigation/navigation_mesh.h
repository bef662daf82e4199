#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/scene/component.h"

namespace holdout {

/// Works out, when its scene loads, where one kind of agent can go. What counts is the scenery as it is then:
/// the shown, solid colliders of the world layer that belong to no rigid body.
class NavigationMesh : public Component {
public:
    enum class Agent { Character, Vehicle };

    Agent agent = Agent::Character;
    /// A box in the world that the mesh is kept within. Without a size it covers all the scenery.
    Vec3 center{0};
    std::optional<Vec3> size;

    static void describe(Description<NavigationMesh>& description);

private:
    void checkLoaded() const override;
    void onCreate() override;
};

constexpr auto namesOf(NavigationMesh::Agent) {
    return std::to_array<std::string_view>({"Character", "Vehicle"});
}

}  // namespace holdout
