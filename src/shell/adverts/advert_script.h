#pragma once

#include "platform/adverts/adverts.h"

namespace holdout {

/// The base of the components that show and hide adverts.
class AdvertScript : public Component {
protected:
    /// Seconds of game time between hiding an advert and showing a fresh one in its place.
    static constexpr float refreshDelay = 0.1F;

    AdvertScript() = default;

    Adverts& adverts() const { return service<Adverts>(); }
};

}  // namespace holdout
