#pragma once

#include "shell/adverts/advert_script.h"

namespace holdout {

/// Asks for the probe page when a scene starts. Without an answer it freezes the game behind a panel; with
/// one it lets game time run, whatever froze it, and sets up the scene's adverts.
class AD_CHecknet : public AdvertScript {
public:
    Ref<Object> UINet;
    bool Auto_Banner = false;
    bool Auto_Popup = false;
    bool Auto_MRec = false;
    bool Auto_Hide_Banner = false;
    bool Auto_Hide_MRec = false;
    bool wait_Auton_SH_MRec = false;
    bool wait_Auto_Show_Banner = false;

    void TryAgin() { startRoutine(check()); }
    void Button_Show_Poppu() { adverts().showInterstitial(); }
    void Button_Show_Banner() { adverts().showBanner(BannerKind::Smart); }
    void Button_Show_MRec() { adverts().showRectangle(); }
    void Button_Hide_Banner() { adverts().hideBanner(); }
    void Button_Hide_MRec() { adverts().hideRectangle(); }

    static void describe(Description<AD_CHecknet>& description);

private:
    void onStart() override { startRoutine(check()); }

    Routine check();
    void setUpAdverts();
    Routine refreshRectangle();
    Routine refreshBanner();
};

}  // namespace holdout
