#pragma once

#include "platform/scene/event.h"

namespace holdout {

enum class BannerKind {
    Plain,  ///< Of a fixed width.
    Smart,  ///< As wide as the screen allows.
};

/// The advert service. Its failures stay inside it. A banner or rectangle stays up across scene changes.
class Adverts {
public:
    virtual ~Adverts() = default;

    virtual void initialise() = 0;

    /// At the top of the screen.
    virtual void showBanner(BannerKind kind) = 0;
    virtual void hideBanner() = 0;
    /// At the bottom left.
    virtual void showRectangle() = 0;
    virtual void hideRectangle() = 0;

    // These fill the screen, suspend the game and take all input. One asked for during another is dropped.

    virtual void showInterstitial() = 0;
    virtual void showAppOpen() = 0;
    /// Calls back between frames, with true only for a video watched to its end.
    virtual void showRewarded(Callback<bool> onFinished) = 0;
};

}  // namespace holdout
