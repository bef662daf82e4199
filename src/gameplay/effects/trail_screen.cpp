/*
 * Keeps the tail shown and the trail initialised on every update, then turns button presses into
 * calls on the trail; without a button component on the object it stops after that set-up.
 */
#include "gameplay/effects/trail_screen.h"

#include "platform/render/effects/trail.h"
#include "platform/scene/description.h"
#include "platform/ui/immediate_buttons.h"

namespace holdout {
namespace {

const Vec2 buttonSize{150, 30};
constexpr float smoothStopSeconds = 0.3F;

}  // namespace

void _Start_Trail::onUpdate() {
    Tail->setActive(true);
    ProTrailDistort->initialise();
    auto* buttons = object().find<ImmediateButtons>();
    if (buttons == nullptr) return;
    // The first button's label says otherwise, but it switches the trail off.
    if (buttons->button({0, 0}, buttonSize, "Activate Trail1")) ProTrailDistort->deactivate();
    // These are separate tests, not a chain, because an immediate-mode button exists only in a
    // frame that asks for it. At 30 high, rows at 120, 150 and 180 stack edge to edge.
    if (buttons->button({0, 120}, buttonSize, "Activate Trail2")) ProTrailDistort->activate();
    if (buttons->button({0, 150}, buttonSize, "Stop Trail2")) ProTrailDistort->deactivate();
    if (buttons->button({0, 180}, buttonSize, "Stop Trail2 Smoothly"))
        ProTrailDistort->stopSmoothly(smoothStopSeconds);
}

void _Start_Trail::describe(Description<_Start_Trail>& description) {
    description.field("ProTrailDistort", &_Start_Trail::ProTrailDistort).field("Tail", &_Start_Trail::Tail);
}

}  // namespace holdout
