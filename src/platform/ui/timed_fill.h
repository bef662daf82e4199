#pragma once

#include "platform/ui/image.h"

namespace holdout {

/// A progress bar that fills over a span of game time, from whenever it is shown.
class TimedFill : public Image {
public:
    float seconds = 1;

    static void describe(Description<TimedFill>& description);

private:
    void onEnable() override;
    void onUpdate() override;
};

}  // namespace holdout
