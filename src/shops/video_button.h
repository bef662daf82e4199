#pragma once

#include "counters/video_count.h"
#include "shell/catalogue/catalogue.h"
#include "shops/cooldown_button.h"

namespace holdout {

/// Earns one video for one item: behind a confirmation panel, a rewarded video, and then a rest of four
/// hours. A completed video is counted and stored before the item's shop is asked to unlock it, so it counts
/// even when the shop refuses.
class VideoButton : public CooldownButton {
public:
    Ref<Object> UI_WatchAD;  ///< The confirmation panel; an item that skips it has none.

    void ShowRewardVideo();
    void Show_UI_AD() { UI_WatchAD->setActive(true); }
    void Cancel_UI_AD() { UI_WatchAD->setActive(false); }

protected:
    explicit VideoButton(const ShopItem& item);

    static void describeVideoButton(Description<VideoButton> description, const ShopItem& item);

private:
    void VideoCpmplete(bool completed);

    const ShopItem& item_;
    VideoCount count_;
};

/// The video button of the catalogue's item at `index`.
template <std::size_t index>
class RewardButton final : public VideoButton {
public:
    RewardButton() : VideoButton(catalogue[index]) {}

    static void describe(Description<RewardButton>& description) {
        describeVideoButton(description.template as<VideoButton>(), catalogue[index]);
    }
};

}  // namespace holdout
