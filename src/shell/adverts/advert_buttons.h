#pragma once

#include "shell/adverts/advert_script.h"

namespace holdout {

/// Handlers for buttons that show or hide an advert.
class ButtonActive_Ads : public AdvertScript {
public:
    void PopupButton();
    void BannerTop() { adverts().showBanner(BannerKind::Plain); }
    void BannerSamrtTop() { adverts().showBanner(BannerKind::Smart); }
    void MRecButton() { adverts().showRectangle(); }
    void Hide_Banner();
    void Hide_MRec();

    static void describe(Description<ButtonActive_Ads>& description);
};

}  // namespace holdout
