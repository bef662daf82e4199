/*
 * Binds each component type of the interface to the name under which the registry knows it. The
 * names are plain strings, not derived from the types, so renaming a class leaves its registered
 * name as it was.
 */
#include "platform/ui/registration.h"

#include "platform/scene/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/camera_frame.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls_card.h"
#include "platform/ui/immediate_buttons.h"
#include "platform/ui/sway.h"
#include "platform/ui/switch_group.h"
#include "platform/ui/timed_fill.h"
#include "platform/ui/touch/touch_controls.h"
#include "platform/ui/when_shown.h"

namespace holdout {

// `TouchControl` has no entry because it is abstract; the three controls built on it are added
// instead.
void registerUiComponents(Registry& registry) {
    registry.add<Widget>("Widget");
    registry.add<Canvas>("Canvas");
    registry.add<Modal>("Modal");
    registry.add<Label>("Label");
    registry.add<Image>("Image");
    registry.add<Button>("Button");
    registry.add<ImmediateButtons>("ImmediateButtons");
    registry.add<Sway>("Sway");
    registry.add<SwitchGroup>("SwitchGroup");
    registry.add<TimedFill>("TimedFill");
    registry.add<TouchStick>("TouchStick");
    registry.add<TouchLookArea>("TouchLookArea");
    registry.add<TouchButton>("TouchButton");
    registry.add<WhenShown>("WhenShown");
    registry.add<ControlsCard>("ControlsCard");
    registry.add<CameraFrame>("CameraFrame");
}

}  // namespace holdout
