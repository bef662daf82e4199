/*
 * Binds the board's scene references and its close handler to the names used in scene data.
 * Pressing close only sets a flag, which stays set until it is taken.
 */
#include "platform/adverts/house/advert_board.h"

#include "platform/scene/description.h"

namespace holdout {

void AdvertBoard::describe(Description<AdvertBoard>& description) {
    description.field("plainBanner", &AdvertBoard::plainBanner)
        .field("smartBanner", &AdvertBoard::smartBanner)
        .field("rectangle", &AdvertBoard::rectangle)
        .field("interstitial", &AdvertBoard::interstitial)
        .field("appOpen", &AdvertBoard::appOpen)
        .field("video", &AdvertBoard::video)
        .field("videoProgress", &AdvertBoard::videoProgress)
        .handler("close", &AdvertBoard::close);
}

}  // namespace holdout
