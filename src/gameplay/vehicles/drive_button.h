#pragma once

#include "gameplay/vehicles/drive_vehicles.h"
#include "platform/ui/sprite.h"
#include "platform/ui/touch/touch_control.h"

namespace holdout {

/// The touch button that gets the player into the nearest vehicle, or out of the one it drives. It shows only
/// while one of the two is possible and the player is alive and in control, and does not look at the
/// vehicle's speed.
class DriveButton : public TouchControl {
public:
    Ref<Zavtor::ActionScripts::DriveVehicles> driver;  ///< Unset, the player's.
    Sprite icon;

    bool isOffered() const;
    void Press();

    static void describe(Description<DriveButton>& description);

private:
    Zavtor::ActionScripts::DriveVehicles* findDriver() const;
    void follow(const Vec2& point, const Vec2& movement) override;
    void release() override { held_ = false; }
    void drawControl(Painter& painter) const override;

    bool held_ = false;
};

}  // namespace holdout
