/*
 * Reads, changes and saves the video counts, which live in the static members of the counter
 * classes and are reached here through pointers.
 */
#include "counters/video_count.h"

#include "counters/item_counter.h"
#include "platform/core/maths.h"
#include "platform/store/store.h"

namespace holdout {
namespace {

template <std::size_t... index>
auto countsOf(std::index_sequence<index...> /*indices*/) {
    // The pack expands in order, so element i belongs to catalogue[i], as the lookup by indexOf()
    // requires.
    return std::array<VideoCount, catalogue.size()>{ItemCounter<index>::videoCount()...};
}

}  // namespace

void VideoCount::load(const Store& store) const {
    *total_ = store.readInt(item_->videoCountKey());
    *isLoaded_ = true;
}

int VideoCount::current(const Store& store) const {
    // Without this, a video completed before the counter started would replace the saved count.
    if (!*isLoaded_) load(store);
    return *total_;
}

void VideoCount::add(Store& store, int videos) const {
    *total_ = saturatingAdd(current(store), videos);
    store.writeInt(item_->videoCountKey(), *total_);
}

VideoCount videoCountOf(const ShopItem& item) {
    // Built once, on the first call; its entries point at the counters' statics, so later changes
    // show through them.
    static const auto counts = countsOf(std::make_index_sequence<catalogue.size()>());
    return counts.at(indexOf(item));
}

}  // namespace holdout
