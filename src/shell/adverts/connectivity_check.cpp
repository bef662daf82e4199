/*
 * Gates the scene's adverts on one web request. `check` runs at the start and again from
 * `TryAgin`; it waits for the reply without blocking, then either freezes the game behind the
 * panel or unfreezes it and calls `setUpAdverts`. The flags set on the component choose what
 * happens there, and the two refreshes go on as routines of their own.
 */
#include "shell/adverts/connectivity_check.h"

#include "platform/scene/description.h"
#include "platform/web/web.h"

namespace holdout {

Routine AD_CHecknet::check() {
    // The routine's own pointer keeps the request alive, since letting go of the reply abandons
    // it. It also keeps the reference in the wait below valid while the routine is suspended.
    const std::shared_ptr<const WebReply> reply = service<Web>().fetch(service<ProbeAddress>().url);
    co_await until([&reply] { return reply->done; });

    // `error` means something only once `done` is set, so it is read after the wait.
    if (!reply->error.empty()) {
        UINet->setActive(true);
        time().setScale(0);
        log().info("Not_Internet");
        // No adverts are set up on this path; another attempt has to come through `TryAgin`.
        co_return;
    }
    // Time must run again before the adverts are set up, because the refreshes wait in game
    // seconds. This also clears the freeze and the panel left by an earlier failed attempt.
    time().setScale(1);
    UINet->setActive(false);
    log().info("Internet_OK");
    setUpAdverts();
}

// The order matters where flags combine: a later step undoes an earlier one.
void AD_CHecknet::setUpAdverts() {
    if (Auto_Banner) {
        adverts().showBanner(BannerKind::Smart);
        log().info("Show_Banner");
    }
    if (Auto_Popup) {
        adverts().showInterstitial();
        log().info("Show_Popup");
    }
    if (Auto_MRec) {
        adverts().showRectangle();
        log().info("Show_Mrec");
    }
    if (Auto_Hide_Banner) {
        adverts().hideBanner();
        log().info("Hide_Banner");
    }
    if (Auto_Hide_MRec) {
        adverts().hideRectangle();
        log().info("Hide_MRec");
    }
    // The refreshes come last and so win over the flags above. With `Auto_Hide_Banner` and
    // `wait_Auto_Show_Banner` both set, the banner is hidden and then returns after 0.1 seconds.
    if (wait_Auton_SH_MRec) startRoutine(refreshRectangle());
    if (wait_Auto_Show_Banner) startRoutine(refreshBanner());
}

Routine AD_CHecknet::refreshRectangle() {
    adverts().hideRectangle();
    co_await gameSeconds(refreshDelay);
    adverts().showRectangle();
    log().info("SH_MRec");
}

Routine AD_CHecknet::refreshBanner() {
    adverts().hideBanner();
    co_await gameSeconds(refreshDelay);
    adverts().showBanner(BannerKind::Smart);
    log().info("SH_Banner");
}

void AD_CHecknet::describe(Description<AD_CHecknet>& description) {
    description.field("UINet", &AD_CHecknet::UINet)
        .field("Auto_Banner", &AD_CHecknet::Auto_Banner)
        .field("Auto_Popup", &AD_CHecknet::Auto_Popup)
        .field("Auto_MRec", &AD_CHecknet::Auto_MRec)
        .field("Auto_Hide_Banner", &AD_CHecknet::Auto_Hide_Banner)
        .field("Auto_Hide_MRec", &AD_CHecknet::Auto_Hide_MRec)
        .field("wait_Auton_SH_MRec", &AD_CHecknet::wait_Auton_SH_MRec)
        .field("wait_Auto_Show_Banner", &AD_CHecknet::wait_Auto_Show_Banner)
        .handler("TryAgin", &AD_CHecknet::TryAgin)
        .handler("Button_Show_Poppu", &AD_CHecknet::Button_Show_Poppu)
        .handler("Button_Show_Banner", &AD_CHecknet::Button_Show_Banner)
        .handler("Button_Show_MRec", &AD_CHecknet::Button_Show_MRec)
        .handler("Button_Hide_Banner", &AD_CHecknet::Button_Hide_Banner)
        .handler("Button_Hide_MRec", &AD_CHecknet::Button_Hide_MRec);
}

}  // namespace holdout
