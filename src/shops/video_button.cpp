/*
 * Plays a rewarded video for one catalogue item and, once it is completed, counts it, asks the
 * item's shop to unlock it and starts the button's rest.
 */
#include "shops/video_button.h"

#include "platform/adverts/adverts.h"
#include "platform/scene/description.h"
#include "platform/store/store.h"
#include "shops/family_shops.h"

namespace holdout {
namespace {

// Subtracts the index of the family's first item: in a family that starts at 10, the item at 12
// has place 2. This holds only while a family's items stand together in the catalogue.
std::size_t placeInFamily(const ShopItem& item) {
    return indexOf(item) - indexOf(itemsOf(item.family).front());
}

}  // namespace

VideoButton::VideoButton(const ShopItem& item)
    : CooldownButton({.takesOwnButton = !item.isHandedItsVideoButton(), .readyText = ""}),
      item_(item),
      count_(videoCountOf(item)) {}

void VideoButton::ShowRewardVideo() {
    service<Adverts>().showRewarded(Callback<bool>(*this, &VideoButton::VideoCpmplete));
}

void VideoButton::VideoCpmplete(bool completed) {
    // A video that was not completed leaves the count, the panel and the button as they were.
    if (!completed) return;
    count_.add(service<Store>(), 1);
    if (item_.family != Family::CountOnly) shopOf(item_.family).unlockWithVideos(placeInFamily(item_));
    if (!item_.oddities.skipsConfirmation) UI_WatchAD->setActive(false);
    ButtonClick();
}

void VideoButton::describeVideoButton(Description<VideoButton> description, const ShopItem& item) {
    describeCooldown(description.as<CooldownButton>());
    description.handler("ShowRewardVideo", &VideoButton::ShowRewardVideo);
    if (item.oddities.skipsConfirmation) return;
    description.field("UI_WatchAD", &VideoButton::UI_WatchAD)
        .handler("Show_UI_AD", &VideoButton::Show_UI_AD)
        .handler("Cancel_UI_AD", &VideoButton::Cancel_UI_AD);
}

}  // namespace holdout
