#pragma once

#include <fmt/core.h>

#include "gameplay/vehicles/drive_vehicles.h"
#include "gameplay/vehicles/vehicle.h"
#include "platform/physics/rigid_body.h"
#include "platform/shooter/shooter_fixture.h"

namespace holdout {

using Zavtor::ActionScripts::DriveVehicles;
using Zavtor::VehicleSystem::Vehicle;

/// A floor 2 km wide with its top at height 0, the camera rig, the shipped vehicle builders (`car`,
/// `motorcycle`, `bicycle`, `driver` for the player's abilities, `parts`) and whatever a test puts there.
class VehicleTest : public ShooterTest {
protected:
    void build(std::string_view objects) {
        load(fmt::format(R"(
            local layers = require("common.layers")
            local rig = require("rigs.player")
            local car = require("vehicles.car")
            local motorcycle = require("vehicles.motorcycle")
            local bicycle = require("vehicles.bicycle")
            local function wall(name, position, size)
                return {{ name = name, position = position, {{ "BoxCollider", size = size }} }}
            end
            return {{
                {{ name = "Floor", {{ "BoxCollider", center = {{ 0, -0.5, 0 }}, size = {{ 2000, 1, 2000 }} }} }},
                rig.camera(),
                {}
            }})",
                         objects));
    }

    /// The player, with the abilities to drive, at a place; with a figure, it is posed.
    static std::string player(std::string_view position, std::string_view fields = "", bool figure = false) {
        constexpr const char* body =
            R"(require("character.body")({ animations = require("character.animations.player") }))";
        return fmt::format(
            R"(rig.player {{ position = {}, abilities = require("vehicles.driver")({{ {} }}), figure = {} }})",
            position, fields, figure ? body : "nil");
    }

    Vehicle& vehicle(std::string_view name) const { return component<Vehicle>(name); }
    DriveVehicles& driving() const { return component<DriveVehicles>("Player"); }
    Vec3 velocity(std::string_view name) const { return vehicle(name).RigidBody->velocity(); }
    float uprightness(std::string_view name) const { return object(name).up().y; }

    /// Switches the vehicle on and holds its raw inputs, as its driver would every frame, for that long.
    void drive(std::string_view name, float throttle, float steer, double seconds, float brake = 0) {
        Vehicle& driven = vehicle(name);
        driven.IsOn = true;
        driven.UseDefaultInputs = false;
        for (double left = seconds; left > 0; left -= 1.0 / 60) {
            driven.setThrottle(throttle);
            driven.setSteer(steer);
            driven.setBrake(brake);
            frame();
        }
    }
};

}  // namespace holdout
