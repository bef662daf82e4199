/*
 * Turns the crank each update by an angle drawn from the back wheel's motor torque and the
 * bicycle's speed, then levels the pedals against a reference object.
 */
#include "gameplay/vehicles/bike_pedal.h"

#include "platform/scene/description.h"

namespace holdout::Zavtor::VehicleSystem {

void BikePedal::describe(Description<BikePedal>& description) {
    description.field("BackWheel", &BikePedal::BackWheel)
        .field("PedalRotateSpeed", &BikePedal::PedalRotateSpeed)
        .field("RightPedal", &BikePedal::RightPedal)
        .field("LeftPedal", &BikePedal::LeftPedal)
        .field("FootUpOrientator", &BikePedal::FootUpOrientator)
        .field("RightFootTarget", &BikePedal::RightFootTarget)
        .field("LeftFootTarget", &BikePedal::LeftFootTarget)
        .readOnly("Bike", &BikePedal::Bike);
}

void BikePedal::onStart() {
    Bike = object().findInParents<Vehicle>();
    // The vehicle has to be found first, since its object is the fallback for the pedals' up
    // direction.
    if (!FootUpOrientator && Bike) FootUpOrientator = &Bike->object();
}

void BikePedal::onUpdate() {
    // One missing reference stops everything, even a foot target, which is needed here but not
    // moved. In the air the crank stands still.
    if (!BackWheel || !FootUpOrientator || !Bike || !LeftFootTarget || !RightFootTarget || !RightPedal ||
        !LeftPedal || !Bike->IsGrounded) {
        return;
    }
    // A top speed of 0 gives no turn rather than an undefined one.
    const float share =
        fraction(PedalRotateSpeed * std::abs(Bike->LocalVelocity.z), Bike->Engine.MaxForwardSpeed);
    // At 5 m/s with a top speed of 20, the share is 0.2 * 5 / 20 = 0.05; a torque of 100 over 0.02
    // s then turns the crank 0.1 degrees. Speed enters without its sign, so the torque's sign sets
    // the direction.
    const float degrees = time().delta() * BackWheel->motorTorque * share;
    object().setLocalRotation(object().localRotation() * rotationAbout(worldRight, degrees));
    for (Object* pedal : {RightPedal.get(), LeftPedal.get()}) {
        // Follows the crank's turn, so that a tilt it gives the pedals is undone in the same
        // update.
        pedal->setRotation(rotationBetween(pedal->up(), FootUpOrientator->up()) * pedal->rotation());
    }
}

}  // namespace holdout::Zavtor::VehicleSystem
