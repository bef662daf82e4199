#pragma once

#include "shell/adverts/advert_script.h"

// Scripts that act once, the first time their object is shown.
namespace holdout {

/// Shows the banner.
class AutoBanner : public AdvertScript {
    void onStart() override;
};

/// Shows the rectangle.
class Auto_MRec : public AdvertScript {
    void onStart() override;
};

/// Takes the rectangle down and shows a fresh one a moment later.
class Auto_MRec_Wait : public AdvertScript {
    void onStart() override;
};

/// Shows an interstitial.
class Auto_Popup : public AdvertScript {
    void onStart() override;
};

/// Shows an interstitial after a moment.
class Auto_Popup_Wait : public AdvertScript {
    void onStart() override;
};

/// Hides the banner.
class HideBanner : public AdvertScript {
    void onStart() override;
};

/// Hides the rectangle.
class HideMRec : public AdvertScript {
    void onStart() override;
};

}  // namespace holdout
