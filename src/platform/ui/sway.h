#pragma once

#include "platform/ui/widget.h"

namespace holdout {

/// A group that swings to and fro about its place.
class Sway : public Widget {
public:
    Vec2 reach{0};      ///< To either side.
    Vec2 period{1, 1};  ///< Seconds of game time, across and up and down.

    static void describe(Description<Sway>& description);

private:
    void onCreate() override { rest_ = placement(); }
    void onUpdate() override;

    Placement rest_;
};

}  // namespace holdout
