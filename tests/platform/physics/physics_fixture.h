/*
 * Loads a scene made of a floor and the objects a test describes in Lua, and offers short ways to
 * its physics, bodies and positions. A test calls build first, as the other helpers look into the
 * loaded scene.
 */
#pragma once

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "support/game_test.h"

namespace holdout {

/// A wide floor with its top at height 0, and whatever a test puts on it.
class OnAFloor : public GameTest {
protected:
    // The objects are an argument, so their braces stay single, and they can use the local
    // "layers".
    void build(std::string_view objects) {
        load(fmt::format(R"(
            local layers = require("common.layers")
            return {{
                {{ name = "Floor", {{ "BoxCollider", center = {{ 0, -0.5, 0 }}, size = {{ 300, 1, 300 }} }} }},
                {}
            }})",
                         objects));
    }

    Physics& physics() const { return scene().system<Physics>(); }
    RigidBody& body(std::string_view name) const { return component<RigidBody>(name); }
    Vec3 position(std::string_view name) const { return object(name).position(); }
};

inline testing::AssertionResult isNear(const Vec3& actual, const Vec3& expected, float tolerance = 0.002F) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("it is ({}, {}, {})", actual.x, actual.y, actual.z);
}

}  // namespace holdout
