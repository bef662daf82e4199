/*
 * Offers one touch control for both entering and leaving a vehicle, depending on what the driving
 * action says is possible. Drawing and pressing both go through isOffered, so a press has no
 * effect while the button is hidden.
 */
#include "gameplay/vehicles/drive_button.h"

#include "platform/scene/description.h"
#include "platform/shooter/character/character.h"
#include "platform/shooter/player/player_control.h"
#include "platform/shooter/player/player_lookup.h"
#include "platform/ui/painter.h"
#include "platform/ui/vector_icon.h"

namespace holdout {
namespace {

constexpr float iconShare = 0.52F;  // of the button's width
constexpr Color iconColor{1, 1, 1, 1};

}  // namespace

void DriveButton::describe(Description<DriveButton>& description) {
    description.extends<Widget>()
        .field("driver", &DriveButton::driver)
        .field("icon", &DriveButton::icon)
        .readOnly("isOffered", &DriveButton::isOffered)
        .handler("Press", &DriveButton::Press);
}

// The player is looked up on each call, so without a set driver the button follows a change of
// player.
Zavtor::ActionScripts::DriveVehicles* DriveButton::findDriver() const {
    if (driver) return driver.get();
    Character* player = scene().system<PlayerLookup>().player();
    return player != nullptr ? player->object().find<Zavtor::ActionScripts::DriveVehicles>() : nullptr;
}

bool DriveButton::isOffered() const {
    const auto* drive = findDriver();
    if (drive == nullptr) return false;
    const auto* character = drive->object().find<Character>();
    if (character == nullptr || !PlayerControl::isInControl(*character)) return false;
    // While the character is entering or exiting, neither branch holds and the button disappears.
    // Leaving is subject to the speed limit in CanExitVehicle; the entry branch checks no speed.
    return drive->IsDriving() ? drive->CanExitVehicle() : drive->CanEnterVehicle() && drive->NearestVehicle;
}

void DriveButton::Press() {
    auto* drive = findDriver();
    // Press is also published as a handler, so it checks the offer itself instead of relying on
    // the button being visible.
    if (drive == nullptr || !isOffered()) return;
    if (drive->IsDriving()) {
        drive->ExitVehicle();
    } else {
        // DriveVehicle can still decline, for instance when the character moves too fast or the
        // seat admits nobody.
        drive->DriveVehicle(drive->NearestVehicle.get(), drive->NearestVehicleCharacterIK.get(), false);
    }
}

// A finger that stays down, or slides, presses once.
void DriveButton::follow(const Vec2& /*point*/, const Vec2& /*movement*/) {
    // The first call finds held_ false and goes on to press; later ones stop here until release
    // clears it.
    if (std::exchange(held_, true)) return;
    Press();
}

void DriveButton::drawControl(Painter& painter) const {
    if (!isOffered()) return;
    drawDisc(painter, area(), held_);
    if (icon) painter.icon(*icon, rectAround(area().center(), area().size() * iconShare), iconColor);
}

}  // namespace holdout
