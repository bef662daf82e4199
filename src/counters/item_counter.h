#pragma once

#include <vector>

#include "counters/video_count.h"
#include "platform/scene/component.h"
#include "shell/catalogue/catalogue.h"

namespace holdout {

class Label;

/// Shows how far an item is from being unlocked by videos: the count, the videos still needed, and the
/// one coin price on offer, which each video makes 1000 coins cheaper.
class AdvertCounter : public Component {
public:
    int copy = 0;                      ///< The count as this frame found it.
    std::vector<Ref<Object>> options;  ///< Option k, at k - 1, offers the item for k * 1000 coins.
    Ref<Label> CashDisplay;
    Ref<Label> Count_AD_Show;

protected:
    explicit AdvertCounter(VideoCount count);

    static void describeCounter(Description<AdvertCounter> description, const ShopItem& item);

private:
    void onStart() override;
    void onUpdate() override;

    VideoCount count_;
};

/// The counter of the catalogue's item at `index`, with its own count.
template <std::size_t index>
class ItemCounter final : public AdvertCounter {
public:
    static inline int TotalCash = 0;

    ItemCounter() : AdvertCounter(videoCount()) {}

    static VideoCount videoCount() { return {catalogue[index], TotalCash, isLoaded_}; }

    static void describe(Description<ItemCounter>& description) {
        description.staticField("TotalCash", TotalCash).staticField("isLoaded", isLoaded_);
        describeCounter(description.template as<AdvertCounter>(), catalogue[index]);
    }

private:
    static inline bool isLoaded_ = false;
};

}  // namespace holdout
