#pragma once

#include <array>
#include <string_view>

#include "platform/physics/contact_listener.h"
#include "platform/scene/event.h"

namespace holdout {

class CameraController;
class Character;

/// A pad on the floor that gives the player who steps onto it one way of aiming, with the view that suits it,
/// so that a practice ground can let a player try each.
class AimStation : public Component, public ContactListener {
public:
    /// `Crosshair` aims at the centre of the screen; the others are the aim scripts in their modes.
    enum class Aim { Crosshair, Pointer, PointerSideView, Stick, StickSideView };

    Aim aim = Aim::Crosshair;
    /// Becomes the player's camera, and the one that it had is switched off. Unset, the camera stays.
    Ref<CameraController> view;
    /// Raised once a player has taken this aim, so that the scene can show what suits it.
    Event chosen;

    static void describe(Description<AimStation>& description);

private:
    void onTriggerEnter(Object& other) override;
    void giveTo(Character& player);
    void lookThrough(Character& player);
};

constexpr auto namesOf(AimStation::Aim) {
    return std::to_array<std::string_view>(
        {"Crosshair", "Pointer", "PointerSideView", "Stick", "StickSideView"});
}

}  // namespace holdout
