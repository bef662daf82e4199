#pragma once

#include <vector>

#include "platform/scene/object.h"
#include "wardrobe/pattern/series.h"

namespace holdout {

/// The scene objects behind a series of numbered fields.
class Row {
public:
    explicit Row(const Series& series);

    bool has(int number) const { return series_.has(number); }
    Ref<Object>& operator[](int number) { return objects_.at(indexOf(number)); }
    const Ref<Object>& operator[](int number) const { return objects_.at(indexOf(number)); }

    /// Switches every object off but one; all of them for a number that the row does not have.
    void showOnly(int number) const;
    /// Of one item's two skin tones shows that of the toned `number`, and leaves the other items alone.
    void showToneOfItem(int number) const;

private:
    std::size_t indexOf(int number) const { return static_cast<std::size_t>(number - series_.first); }

    Series series_;
    std::vector<Ref<Object>> objects_;
};

/// Shows the one of two objects that has the skin tone.
void showTone(SkinTone tone, const Ref<Object>& inW, const Ref<Object>& inB);

}  // namespace holdout
