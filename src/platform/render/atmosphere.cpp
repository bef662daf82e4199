/*
 * Works out the sun's direction and lists running atmospheres in the scene's Scenery in the order
 * they were enabled. Erasing one keeps the order of the rest, so the one enabled before it takes
 * over.
 */
#include "platform/render/atmosphere.h"

#include "platform/render/scenery.h"
#include "platform/scene/description.h"

namespace holdout {

Vec3 Lighting::sunTravel() const {
    // A rotation keeps length, so the result has the length of worldForward.
    return fromEuler({sunPitch, sunYaw, 0}) * worldForward;
}

void Atmosphere::onEnable() {
    system<Scenery>().atmospheres.push_back(this);
}

void Atmosphere::onDisable() {
    std::erase(system<Scenery>().atmospheres, this);
}

void Atmosphere::describe(Description<Atmosphere>& description) {
    description.field("sunPitch", &Atmosphere::sunPitch)
        .field("sunYaw", &Atmosphere::sunYaw)
        .field("sunColor", &Atmosphere::sunColor)
        .field("skyLight", &Atmosphere::skyLight)
        .field("groundLight", &Atmosphere::groundLight)
        .field("zenith", &Atmosphere::zenith)
        .field("horizon", &Atmosphere::horizon)
        .field("fogStart", &Atmosphere::fogStart)
        .field("fogEnd", &Atmosphere::fogEnd)
        .field("shadowRange", &Atmosphere::shadowRange);
}

}  // namespace holdout
