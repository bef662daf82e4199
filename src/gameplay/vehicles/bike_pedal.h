#pragma once

#include "gameplay/vehicles/vehicle.h"

namespace holdout::Zavtor::VehicleSystem {

/// Turns a bicycle's crank, on its object, with the drive of the back wheel, and keeps both pedals level.
class BikePedal : public Component {
public:
    Ref<Vehicle> Bike;
    Ref<holdout::WheelCollider> BackWheel;
    float PedalRotateSpeed = 0.2F;
    Ref<Object> RightPedal;
    Ref<Object> LeftPedal;
    Ref<Object> FootUpOrientator;  ///< Unset, the bicycle itself.
    Ref<Object> RightFootTarget;
    Ref<Object> LeftFootTarget;

    static void describe(Description<BikePedal>& description);

private:
    void onStart() override;
    void onUpdate() override;
};

}  // namespace holdout::Zavtor::VehicleSystem
