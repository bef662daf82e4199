#pragma once

namespace holdout {

class Object;

/// What the prompts ask of the player's vehicle-driving action: the vehicle that it could get into now.
/// The driving action implements it on the player's object.
class VehicleApproach {
public:
    /// Null unless a vehicle is near, may be entered, and its seat lets characters in.
    virtual Object* enterableVehicle() const = 0;

protected:
    ~VehicleApproach() = default;
};

}  // namespace holdout
