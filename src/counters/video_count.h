#pragma once

#include "shell/catalogue/shop_item.h"

namespace holdout {

class Store;

/// The videos watched for one item and not yet spent. The value lives in the `TotalCash` of the item's
/// counter class, for the whole process; every change is written through to the save at once.
class VideoCount {
public:
    VideoCount(const ShopItem& item, int& total, bool& isLoaded)
        : item_(&item), total_(&total), isLoaded_(&isLoaded) {}

    const ShopItem& item() const { return *item_; }

    /// Reads the save again, as every counter of the item does when it starts.
    void load(const Store& store) const;
    /// The count, read from the save first if nothing has read it in this process.
    int current(const Store& store) const;
    /// Adds videos, or spends them with a negative number, and stores the result. It stops at the limits
    /// of `int`.
    void add(Store& store, int videos) const;

private:
    const ShopItem* item_;
    int* total_;
    bool* isLoaded_;
};

/// The count of any item of the catalogue; `item` must be the catalogue's own entry.
VideoCount videoCountOf(const ShopItem& item);

}  // namespace holdout
