#include "shell/adverts/advert_start_up.h"

#include "platform/scene/description.h"

namespace holdout {
namespace {

constexpr double appOpenDelay = 1;  ///< Seconds of game time.

}  // namespace

void PxAPI::onStart() {
    adverts().initialise();
    log().info("Pellax Ads Initialized");
    offerAppOpen();
}

void PxAPI::onFocusChanged(bool focused) {
    if (focused) offerAppOpen();
}

void PxAPI::offerAppOpen() {
    if (!hasShownAppOpenThisSession && scene().name() == "Intro") startRoutine(ShowAppOpenOncePerSession());
}

Routine PxAPI::ShowAppOpenOncePerSession() {
    co_await gameSeconds(appOpenDelay);
    if (hasShownAppOpenThisSession) co_return;  // The start and a return of focus may both be waiting.
    log().info("Showing App Open Ad (once per session)");
    adverts().showAppOpen();
    hasShownAppOpenThisSession = true;
}

void PxAPI::describe(Description<PxAPI>& description) {
    description.staticField("hasShownAppOpenThisSession", hasShownAppOpenThisSession);
}

}  // namespace holdout
