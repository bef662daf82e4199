#pragma once

#include <string_view>

#include "platform/scene/event.h"

namespace holdout {

/// A shot or blow of the player's that landed. On scenery the position and the damage are zero.
struct HitReport {
    std::string_view tag;  ///< Of the object that was hit.
    Vec3 position{0};
    float damage = 0;
};

/// Where a hit marker listens: `system<HitReports>().landed.subscribe(*this, ...)`.
class HitReports : public System {
public:
    explicit HitReports(Scene& /*scene*/) {}

    Signal<const HitReport&> landed;
};

}  // namespace holdout
