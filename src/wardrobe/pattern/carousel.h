#pragma once

#include <initializer_list>
#include <vector>

#include "wardrobe/select_sound.h"

namespace holdout {

/// Browses a slot's items with a next and a previous button. It only tries things on and stores nothing.
class Carousel : public SelectSoundPlayer {
public:
    using Objects = std::vector<Ref<Object>>;

    Objects SystemBuy;  ///< Each item's page, with its buy and use panels.
    int selectSystemBuy = 0;

    /// Counts from the first item again, and leaves it to the preview to show that.
    void rewind();

    static void describe(Description<Carousel>& description);

protected:
    /// An array of the subclass with the index of the one element that is shown.
    struct Wheel {
        Objects& objects;
        int& shown;
    };

    /// The wheels turn in this order, each wrapping on its own length, and `SystemBuy` last.
    Carousel(std::initializer_list<Wheel> wheels);

    void next() { step(1); }
    void previous() { step(-1); }

private:
    void step(int direction);

    std::vector<Wheel> wheels_;
};

}  // namespace holdout
