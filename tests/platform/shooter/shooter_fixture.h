#pragma once

#include <fmt/core.h>

#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/shooter/character/character.h"
#include "support/game_test.h"

namespace holdout {

/// A wide floor with its top at height 0, the camera rig, and whatever a test puts there. The rigs' builders
/// are `rig` (player and camera), `items` and `zombie`.
class ShooterTest : public GameTest {
protected:
    void build(std::string_view objects) {
        load(fmt::format(R"(
            local layers = require("common.layers")
            local rig = require("rigs.player")
            local items = require("rigs.items")
            local zombie = require("rigs.zombie")
            return {{
                {{ name = "Floor", {{ "BoxCollider", center = {{ 0, -0.5, 0 }}, size = {{ 400, 1, 400 }} }} }},
                rig.camera(),
                {}
            }})",
                         objects));
    }

    Input& input() const { return service<Input>(); }
    void hold(Action action, Vec2 value) const { input().hold(Device::Script, action, value); }
    void hold(Action action, bool down = true) const { input().hold(Device::Script, action, down); }
    /// A press that lasts one frame.
    void tap(Action action) const {
        hold(action);
        frame();
        hold(action, false);
    }

    Physics& physics() const { return scene().system<Physics>(); }
    Character& character(std::string_view name = "Player") const { return component<Character>(name); }
    Vec3 position(std::string_view name) const { return object(name).position(); }
};

inline testing::AssertionResult isNear(const Vec3& actual, const Vec3& expected, float tolerance = 0.01F) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("it is ({}, {}, {})", actual.x, actual.y, actual.z);
}

}  // namespace holdout
