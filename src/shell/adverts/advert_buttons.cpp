/*
 * Turns button presses into calls on the advert service, which holds whatever state there is.
 * `describe` pairs each handler with the text by which it is reached, so the text can stay as it
 * is when a method is renamed.
 */
#include "shell/adverts/advert_buttons.h"

#include "platform/scene/description.h"

namespace holdout {

void ButtonActive_Ads::PopupButton() {
    adverts().showInterstitial();
    log().info("Button_Popup");
}

void ButtonActive_Ads::Hide_Banner() {
    adverts().hideBanner();
    log().info("HideBanner");
}

void ButtonActive_Ads::Hide_MRec() {
    adverts().hideRectangle();
    log().info("HideMRec");
}

void ButtonActive_Ads::describe(Description<ButtonActive_Ads>& description) {
    // The handlers defined inline in the class are bound here too; unlike those above, they log
    // nothing.
    description.handler("PopupButton", &ButtonActive_Ads::PopupButton)
        .handler("BannerTop", &ButtonActive_Ads::BannerTop)
        .handler("BannerSamrtTop", &ButtonActive_Ads::BannerSamrtTop)
        .handler("MRecButton", &ButtonActive_Ads::MRecButton)
        .handler("Hide_Banner", &ButtonActive_Ads::Hide_Banner)
        .handler("Hide_MRec", &ButtonActive_Ads::Hide_MRec);
}

}  // namespace holdout
