#pragma once

#include <vector>

#include "counters/video_count.h"
#include "platform/audio/sound.h"
#include "shell/catalogue/showcase.h"

namespace holdout {

class AudioSource;

/// Where the shops of two families differ only in their figures and names.
struct ShopRules {
    bool limitPasses = false;  ///< The buy button wakes at the threshold itself, not only above it.
    std::string_view successSound = "UnlockSound";  ///< The name of the clip of a purchase.
};

/// Sells the items of one family: for coins at every step of an item's price ladder, or once enough
/// videos have been watched for it. It tests no ownership, so an item can be paid for again; the scene
/// puts an owned item's offers out of reach.
class ItemShop : public Showcase {
public:
    int cashValue = 0;        ///< The wallet as this frame found it.
    std::vector<int> copies;  ///< Each item's video count as this frame found it, in catalogue order.
    Sound successSound;
    Sound LockSound;

    /// Buys the item at that step of its ladder, if both the wallet this frame found and the wallet now
    /// hold the price.
    void buyWithCoins(std::size_t place, int step);
    /// Called after each completed video. The copy is from before this video, so the N-th video is the
    /// one that unlocks.
    void unlockWithVideos(std::size_t place);

protected:
    ItemShop(Family family, ShopRules rules);

    /// Describes the copies, the offers and the clips under the family's names, with these parts of each
    /// item.
    static void describeShop(Description<ItemShop> description, Family family, ShopRules rules,
                             std::initializer_list<Part> parts);

private:
    void onStart() override;
    void onUpdate() override;

    /// Switches what a family shows for an owned item.
    virtual void showOwned(const Exhibit& exhibit) { exhibit.swapPanels(); }
    /// Brings the item's offer back, beside whatever else it shows.
    virtual void showRefused(const Exhibit& exhibit) { exhibit.buyPanel->setActive(true); }
    /// Lets the rest of the menu follow a purchase.
    virtual void afterUnlock(const Exhibit& /*exhibit*/) {}

    void refuse(const Exhibit& exhibit);
    void play(const Sound& clip) const;

    ShopRules rules_;
    std::vector<VideoCount> counts_;
    Ref<AudioSource> audioSource_;
};

/// Gives each shop class a static `instance` of its own: the shop that was created last.
template <class Self>
class FamilyShop : public ItemShop {
public:
    static inline Ref<Self> instance;

protected:
    using ItemShop::ItemShop;

    static void describeInstance(Description<Self>& description) {
        description.staticField("instance", instance);
    }

private:
    void onCreate() override { instance = static_cast<Self*>(this); }
};

}  // namespace holdout
