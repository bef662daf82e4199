#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/template.h"
#include "platform/ui/button.h"

namespace holdout {

/// Buttons for test screens that a script asks for in each frame, with nothing to bind in the scene.
class ImmediateButtons : public Widget {
public:
    Template prototype;  ///< An object with a `Button`.

    /// Shows a button in this frame, measured from the top left of this widget. True if it has just been
    /// clicked. Call it from `onUpdate`.
    bool button(const Vec2& corner, const Vec2& size, std::string_view text);

    static void describe(Description<ImmediateButtons>& description);

private:
    struct Slot {
        Vec2 corner;
        Ref<Button> button;
        bool isWanted = false;
        bool wasClicked = false;
    };

    void onLateUpdate() override;
    Slot& slotAt(const Vec2& corner, const Vec2& size);

    std::vector<Slot> slots_;
};

}  // namespace holdout
