#pragma once

#include "platform/scene/component.h"

namespace holdout {

class Image;
class Label;

/// The player's health on the display: a bar that empties and the hit points left. It follows whichever rig
/// is the player at the time.
class HealthDisplay : public Component {
public:
    Ref<Image> bar;
    Ref<Label> figure;

    static void describe(Description<HealthDisplay>& description);

private:
    void onUpdate() override;

    int shown_ = -1;
};

}  // namespace holdout
