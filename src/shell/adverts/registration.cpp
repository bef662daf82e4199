/*
 * Ties each advert component type to the name under which the registry knows it. The names equal
 * the class names.
 */
#include "shell/adverts/registration.h"

#include "platform/scene/registry.h"
#include "shell/adverts/advert_buttons.h"
#include "shell/adverts/advert_start_up.h"
#include "shell/adverts/automatic_adverts.h"
#include "shell/adverts/connectivity_check.h"

namespace holdout {

// A new script needs its own line here to be available to scenes. `AdvertScript` is left out
// because it is only a base.
void registerAdvertScripts(Registry& registry) {
    registry.add<PxAPI>("PxAPI");
    registry.add<AD_CHecknet>("AD_CHecknet");
    registry.add<ButtonActive_Ads>("ButtonActive_Ads");
    registry.add<AutoBanner>("AutoBanner");
    registry.add<Auto_MRec>("Auto_MRec");
    registry.add<Auto_MRec_Wait>("Auto_MRec_Wait");
    registry.add<Auto_Popup>("Auto_Popup");
    registry.add<Auto_Popup_Wait>("Auto_Popup_Wait");
    registry.add<HideBanner>("HideBanner");
    registry.add<HideMRec>("HideMRec");
}

}  // namespace holdout
