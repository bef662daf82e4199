#pragma once

#include "platform/scene/event.h"

namespace holdout {

/// Raises its event each time its object comes into view, so that a panel can tidy up whatever it replaces.
class WhenShown : public Component {
public:
    Event shown;

    static void describe(Description<WhenShown>& description);

private:
    void onEnable() override { shown.raise(); }
};

}  // namespace holdout
