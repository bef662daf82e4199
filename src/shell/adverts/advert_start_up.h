#pragma once

#include "shell/adverts/advert_script.h"

namespace holdout {

/// Starts the advert service, and in "Intro" shows the app-open advert once per process.
class PxAPI : public AdvertScript {
public:
    static inline bool hasShownAppOpenThisSession = false;

    static void describe(Description<PxAPI>& description);

private:
    void onStart() override;
    void onFocusChanged(bool focused) override;

    void offerAppOpen();
    Routine ShowAppOpenOncePerSession();
};

}  // namespace holdout
