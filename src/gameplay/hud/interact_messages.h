#pragma once

#include <string>

#include "platform/scene/component.h"

namespace holdout {
class Character;
class CoverController;
class Label;
}  // namespace holdout

namespace holdout::Zavtor::UI {

/// One prompt anchored in the world, in this order of precedence: "TO COVER" by a cover wall, "TO DRIVE" by
/// a vehicle, and "[HOLD] TO PICK UP " by an item. It keeps the player it first finds.
class UIInteractMessages : public Component {
public:
    Ref<Object> PickUpMessageObject;  ///< The prompt, with a widget; never this object itself.
    bool SetMessagePositionToItemPosition = true;
    Vec3 Offset{0};  ///< On the screen, of the pick-up prompt.
    bool ShowItemNameOnText = false;
    Ref<Label> WarningText;
    std::string PickUpLabelText = "[HOLD] TO PICK UP ";
    std::string VehicleEnterLabelText = "TO DRIVE";
    Vec3 VehicleOffset{0};  ///< On the screen, of the vehicle and cover prompts.
    std::string CoverLabelText = "TO COVER";
    Ref<CoverController> PlayerCover;

    static void describe(Description<UIInteractMessages>& description);

private:
    void onStart() override;
    void onUpdate() override;
    /// The first player found is kept.
    void findPlayer();
    bool showCover();
    bool showVehicle();
    void showPickUp();
    void show(const Vec3& point, const Vec3& offset, const std::string& text);

    Ref<Character> player_;
};

}  // namespace holdout::Zavtor::UI
