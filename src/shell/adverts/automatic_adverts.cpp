/*
 * Drives the advert service from `onStart`: each script makes its call at once or leaves it to
 * `callAfter`, and keeps no state of its own.
 */
#include "shell/adverts/automatic_adverts.h"

namespace holdout {
namespace {

constexpr float popupDelay = 0.5F;  ///< Seconds of game time.

}  // namespace

void AutoBanner::onStart() {
    adverts().showBanner(BannerKind::Smart);
    log().info("Auto_Banner");
}

void Auto_MRec::onStart() {
    adverts().showRectangle();
    log().info("ShowMREC");
}

void Auto_MRec_Wait::onStart() {
    adverts().hideRectangle();
    // Hiding comes first, so that the rectangle shown 0.1 seconds later is a fresh one. The
    // callback uses `this` and must not outlive the script.
    callAfter("show", refreshDelay, [this] { adverts().showRectangle(); });
}

void Auto_Popup::onStart() {
    adverts().showInterstitial();
    log().info("Auto_Popup");
}

void Auto_Popup_Wait::onStart() {
    // The half second is game time, so the wait does not advance while the game is frozen.
    callAfter("show", popupDelay, [this] { adverts().showInterstitial(); });
}

void HideBanner::onStart() {
    adverts().hideBanner();
    log().info("HideBanner");
}

void HideMRec::onStart() {
    adverts().hideRectangle();
    log().info("HideMREC");
}

}  // namespace holdout
